// A class-wide holder for singletons that are created on first use and deleted on purpose.
#pragma once

template <class T>
class CSingleton {
  public:
    static T* getInstance() {
        if (!m_this) m_this = new T();
        return m_this;
    }
    static bool hasInstance() { return m_this != nullptr; }
    // Deletes the held object; its destructor clears the holder.
    static void destroyInstance() {
        T* held = m_this;
        m_this = nullptr;
        delete held;
    }

    static T* m_this;
};

template <class T>
T* CSingleton<T>::m_this = nullptr;
