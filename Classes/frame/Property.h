// Accessor macros for game records: a member with a virtual getter and setter, as the game's models expose
// them.
#pragma once

#include "engine/base/Ref.h"

// m_<name> with virtual get<Name>() / set<Name>(v).
#define TF_PROPERTY(Type, Name, Init)                        \
  public:                                                    \
    virtual Type get##Name() const { return m_##Name; }      \
    virtual void set##Name(Type value) { m_##Name = value; } \
                                                             \
  protected:                                                 \
    Type m_##Name = Init;

// Flags read as getIs<Name>() / setIs<Name>(v).
#define TF_FLAG(Name, Init)                                      \
  public:                                                        \
    virtual bool getIs##Name() const { return m_is##Name; }      \
    virtual void setIs##Name(bool value) { m_is##Name = value; } \
                                                                 \
  protected:                                                     \
    bool m_is##Name = Init;

// Strings are passed and returned by value.
#define TF_STRING_PROPERTY(Name)                                           \
  public:                                                                  \
    virtual std::string get##Name() const { return m_##Name; }             \
    virtual void set##Name(const std::string& value) { m_##Name = value; } \
                                                                           \
  protected:                                                               \
    std::string m_##Name;

// A node or other engine object held across frames: the member keeps a reference, so what was set stays
// alive until it is replaced or the owner goes. get<Name>() / set<Name>(T*) as for TF_PROPERTY.
#define TF_REF_PROPERTY(Type, Name)                                \
  public:                                                          \
    virtual Type* get##Name() const { return m_##Name.get(); }     \
    virtual void set##Name(Type* value) { m_##Name.reset(value); } \
                                                                   \
  protected:                                                       \
    tf::RefPtr<Type> m_##Name;
