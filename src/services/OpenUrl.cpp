/*
 * Passes the component's link, unchanged, to the platform's URL opener.
 */
#include "services/OpenUrl.h"

#include "platform/app/Application.h"

void OpenUrl::OpenLink() {
    platform::Application::OpenURL(link);
}
