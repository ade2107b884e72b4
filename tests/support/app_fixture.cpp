#include "support/app_fixture.h"

#include "chart/chart_window.h"

namespace wavelon::test {

Application& AppFixture::start(bool monochrome) {
    app = std::make_unique<Application>(Services{clock, alerts, help, settingsPath(),
                                                 folder.file("bin/wavelon"),
                                                 [monochrome] { return monochrome; }, &printers});
    app->InitMainWindow();
    return *app;
}

} // namespace wavelon::test
