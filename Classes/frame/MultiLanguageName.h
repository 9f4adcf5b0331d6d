// A song's name in every language the game knows, with an English fallback.
#pragma once

#include <string>

#include <rapidjson/document.h>

#include "engine/base/Ref.h"

#define TF_NAME_FIELD(Field)                                         \
  public:                                                            \
    virtual std::string get##Field() const { return m_##Field; }     \
    virtual void set##Field(const std::string& v) { m_##Field = v; } \
                                                                     \
  private:                                                           \
    std::string m_##Field;

class MultiLanguageName : public tf::Ref {
  public:
    using JsonValue = rapidjson::Value;

    MultiLanguageName() = default;
    ~MultiLanguageName() override = default;

    // A new record (one reference, owned by the caller) with every string member of the object that is
    // present.
    static MultiLanguageName* parse(const JsonValue& object);
    // The name in the current language; English when that one is empty.
    std::string getName() const;
    // The name for a language value 0-22; English when that one is empty or the value has no field.
    std::string getNameForLanguage(int language) const;

    TF_NAME_FIELD(NameEN)
    TF_NAME_FIELD(NameCN)
    TF_NAME_FIELD(NameTW)
    TF_NAME_FIELD(NameFR)
    TF_NAME_FIELD(NameIT)
    TF_NAME_FIELD(NameDE)
    TF_NAME_FIELD(NameES)
    TF_NAME_FIELD(NameNL)
    TF_NAME_FIELD(NameRU)
    TF_NAME_FIELD(NameKR)
    TF_NAME_FIELD(NameJP)
    TF_NAME_FIELD(NameHU)
    TF_NAME_FIELD(NamePT)
    TF_NAME_FIELD(NameAR)
    TF_NAME_FIELD(NameNO)
    TF_NAME_FIELD(NamePL)
    TF_NAME_FIELD(NameVN)
    TF_NAME_FIELD(NameTH)
};

#undef TF_NAME_FIELD
