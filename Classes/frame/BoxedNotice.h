// Posts a notification whose payload is a boxed integer made for this one post (the gold, diamond and
// level changes the counters show).
#pragma once

#include <string>

#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"

inline void postBoxedInteger(const std::string& name, int value) {
    tf::RefPtr<tf::Integer> box(tf::Integer::create(value));
    tf::NotificationCenter::getInstance()->postNotification(name, box.get());
}
