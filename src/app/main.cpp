#include <QApplication>
#include <cstdio>

#include "app/settings.h"
#include "platform/display.h"
#include "platform/profile_file.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wavelon"));

    wavelon::ProfileFile file(wavelon::DefaultSettingsPath(), "Wavelon");
    wavelon::Settings settings;
    wavelon::PeopleList people;
    wavelon::LoadSettings(file, settings, people, wavelon::DisplayIsMonochrome);
    std::printf("Wavelon: %d people loaded from %s; the chart window comes next.\n", people.Count,
                qPrintable(file.path()));
    return 0;
}
