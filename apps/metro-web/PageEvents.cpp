/*
 * Posts the recorder's new event lines to the page as JSON text.
 */
#include "PageEvents.h"

#include "platform/web/WebPage.h"

void PageEvents::AfterFrame(double t) {
    for (const EventRecorder::Json& line : recorder.Observe(t))
        platform::WebPage::Post("metroEvents", line.dump());
}
