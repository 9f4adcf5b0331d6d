// The application holder and the GL attributes the game asked for.
#include "engine/platform/Application.h"

#include "engine/platform/DeviceLanguage.h"

namespace tf {

namespace {
Application* s_application = nullptr;
GLContextAttributes s_attributes;
}  // namespace

Application::~Application() {
    if (s_application == this) s_application = nullptr;
}

Application* Application::getInstance() { return s_application; }

void Application::setInstance(Application* app) {
    Application* previous = s_application;
    s_application = app;
    if (previous != app) delete previous;
}

void Application::setGLContextAttributes(const GLContextAttributes& attributes) { s_attributes = attributes; }

GLContextAttributes Application::getGLContextAttributes() { return s_attributes; }

int Application::getCurrentLanguage() const { return DeviceLanguage::get(); }

}  // namespace tf
