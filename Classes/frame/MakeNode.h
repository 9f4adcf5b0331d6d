// Two-phase construction for game nodes made without a create of their own: constructor, init, autorelease.
#pragma once

#include <new>

// A new T, initialised and handed to the autorelease pool; null (and the object freed) when init fails.
template <typename T>
T* qor_MakeNode() {
    T* node = new (std::nothrow) T();
    if (!node) return nullptr;
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}
