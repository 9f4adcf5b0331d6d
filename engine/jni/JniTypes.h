// JNI's basic types: the JDK's own where jni.h is used, else matching minimal declarations, so the game's
// exported Java entry points compile with the same names and signatures on every platform.
#pragma once

#if defined(TF_USE_JNI_H) || defined(__ANDROID__)
#include <jni.h>
#else
#include <cstdint>

// Opaque handles and primitives of the same widths as jni.h's, so an entry point built either way has the
// same unmangled name and calling convention, and Java can call one built with these.
struct _JNIEnv;
typedef _JNIEnv JNIEnv;
struct _JavaVM;
typedef _JavaVM JavaVM;
class _jobject {};
class _jclass : public _jobject {};
class _jstring : public _jobject {};
typedef _jobject* jobject;
typedef _jclass* jclass;
typedef _jstring* jstring;
typedef unsigned char jboolean;
typedef signed char jbyte;
typedef unsigned short jchar;
typedef short jshort;
typedef int jint;
typedef int64_t jlong;
typedef float jfloat;
typedef double jdouble;
typedef jint jsize;

#define JNIEXPORT __attribute__((visibility("default")))
#define JNICALL
#define JNI_FALSE 0
#define JNI_TRUE 1

static_assert(sizeof(jboolean) == 1 && sizeof(jint) == 4 && sizeof(jlong) == 8 && sizeof(jdouble) == 8,
              "JNI primitive widths");
#endif
