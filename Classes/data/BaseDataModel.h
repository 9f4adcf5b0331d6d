// Base of the list models: each knows its kind so list cells can tell them apart.
#pragma once

#include "engine/base/Ref.h"
#include "frame/Property.h"

enum DATA_MODEL_TYPE : int {
    DATA_MODEL_NONE = 0,
    DATA_MODEL_SONG_RECORD = 2,
    DATA_MODEL_LEVEL_REWARD = 4,
    DATA_MODEL_HOUSE_AD = 7,
    DATA_MODEL_LEVEL_SONG_GROUP = 8,
};

class BaseDataModel : public tf::Ref {
  public:
    ~BaseDataModel() override = default;
    TF_PROPERTY(DATA_MODEL_TYPE, ModelType, DATA_MODEL_NONE)

  protected:
    BaseDataModel() = default;
};
