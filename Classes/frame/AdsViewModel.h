// One promoted app of the house ads: its store id, name and pictures.
#pragma once

#include "data/BaseDataModel.h"

class AdsViewModel : public BaseDataModel {
  public:
    AdsViewModel() { m_ModelType = DATA_MODEL_HOUSE_AD; }
    ~AdsViewModel() override = default;

    TF_STRING_PROPERTY(AppName)
    TF_STRING_PROPERTY(AppId)
    TF_STRING_PROPERTY(AppIcon)
    TF_STRING_PROPERTY(BannerImg)
    TF_STRING_PROPERTY(BannerEventShow)
    TF_STRING_PROPERTY(BannerEventOpen)
    TF_STRING_PROPERTY(Banner2Img)
    TF_STRING_PROPERTY(Banner2EventShow)
    TF_STRING_PROPERTY(Banner2EventOpen)
    TF_STRING_PROPERTY(FullImg)
    TF_STRING_PROPERTY(FullEventShow)
    TF_STRING_PROPERTY(FullEventOpen)
    TF_FLAG(Portrait, true)
};
