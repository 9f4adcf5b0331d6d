// The game's library entry, built against the JDK's (or the phone's) jni.h.
#include "engine/platform/LibraryEntry.h"

#include "frame/TunefrostApplication.h"
#include "home/HomeScenes.h"
#include "home/ResultScreenLinks.h"

// A second load (the activity made again) replaces the application object: the holder deletes the one it
// held once the new one is stored.
extern "C" JNIEXPORT void tf_library_entry(JNIEnv* env) {
    (void)env;
    createTunefrostApplication();
    // The loading scene goes on to the home or the first-song scene through their makers.
    installHomeScenes();
    // The result screen opens the top bar and the dialogs through its makers.
    installResultScreenLinks();
}
