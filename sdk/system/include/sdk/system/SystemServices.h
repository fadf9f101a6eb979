// SystemServices.h — connects the application object to the system services: its URL opening
// goes through URLOpener, and the answers to remote-notification registration and the remote
// notifications that arrive reach its delegate.
#pragma once

namespace sdk {

class Application;

namespace SystemServices {
// Installs the connections on `application` (the process host calls it once at start-up; a
// test calls it after choosing its data root, since the services' state belongs to it).
void connect(Application& application);
}  // namespace SystemServices

}  // namespace sdk
