// The native library's entry: the phone's glue calls it once the library is loaded, on the loading thread
// and with that thread's JNI environment, before the first frame. The game defines it.
#pragma once

#include "engine/jni/JniTypes.h"

extern "C" JNIEXPORT void tf_library_entry(JNIEnv* env);
