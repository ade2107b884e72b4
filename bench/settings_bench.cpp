// SPDX-License-Identifier: GPL-3.0-or-later
// What a save costs when the settings file is large: one key (a window state
// change) and the whole list of 50 people (the People dialog's OK), in a file
// padded to 1 MB, 15 MB and 100 MB by a section of someone else's; and the
// first start and save with a file that repeats one key again and again.
#include "model/profile_file.h"
#include "model/settings.h"
#include "platform/locked_file_storage.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace wavelon;

// A settings file of about `bytes` bytes: our section with 50 people first,
// then a foreign section that fills the rest.
std::string PaddedFile(size_t bytes) {
    std::string text = "[Wavelon]\nDaysInView=31\n";
    for (int i = 0; i < MaxPeople; ++i) {
        text += "Person" + std::to_string(i) + "=Person number " + std::to_string(i) + ":727000\n";
    }
    text += "[Elsewhere]\n";
    for (int line = 0; text.size() < bytes; ++line) {
        text += "Key" + std::to_string(line) + "=" + std::string(50, 'v') + "\n";
    }
    return text;
}

struct Fixture {
    explicit Fixture(size_t bytes) : path(folder.filePath(QStringLiteral("Wavelon.ini"))) {
        QFile file(path);
        const std::string text = PaddedFile(bytes);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), static_cast<qint64>(text.size())) !=
                static_cast<qint64>(text.size())) {
            std::abort();
        }
        file.close();
        ProfileFile profile = ProfileFileOnDisk(path, "Wavelon");
        LoadSettings(profile, settings, people, [] { return false; });
    }

    QTemporaryDir folder;
    QString path;
    Settings settings;
    PeopleList people;
};

void Report(benchmark::State& state, bool allSaved) {
    // A file the program refuses to replace fails every save quickly; say so
    // beside the time, so that the figure is not read as a fast save.
    state.SetLabel(allSaved ? "saved" : "refused");
}

void BM_SaveOneKey(benchmark::State& state) {
    Fixture fixture(static_cast<size_t>(state.range(0)) << 20);
    ProfileFile file = ProfileFileOnDisk(fixture.path, "Wavelon");
    bool allSaved = true;
    for (auto _ : state) {
        fixture.settings.DaysInView =
            static_cast<int16_t>(fixture.settings.DaysInView == 31 ? 32 : 31);
        allSaved = SaveSettings(file, SaveDaysInView, fixture.settings, fixture.people) && allSaved;
    }
    Report(state, allSaved);
}
BENCHMARK(BM_SaveOneKey)->Arg(1)->Arg(15)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_SaveFiftyPeople(benchmark::State& state) {
    Fixture fixture(static_cast<size_t>(state.range(0)) << 20);
    ProfileFile file = ProfileFileOnDisk(fixture.path, "Wavelon");
    bool allSaved = true;
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < MaxPeople; ++i) {
            fixture.people.People[i].Name =
                "Person " + std::to_string(i) + " r" + std::to_string(round);
        }
        fixture.people.Count = MaxPeople;
        allSaved =
            SaveSettings(file, SavePeople | SaveSelectedPerson, fixture.settings, fixture.people) &&
            allSaved;
    }
    Report(state, allSaved);
}
BENCHMARK(BM_SaveFiftyPeople)->Arg(1)->Arg(15)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(2);

constexpr uint16_t EveryKey = SavePeople | SaveSelectedPerson | SaveDaysInView | SaveWindowState |
                              SaveDisplayLegend | SaveColourDisplay | SaveShowIntuitional |
                              SaveMargins | SaveMarginUnits;

// A file that holds `copies` copies of one key, as a script gone wrong might
// leave it, read at start-up and then saved with every key: the save writes
// the key once.
void BM_LoadAndSaveRepeatedKey(benchmark::State& state) {
    std::string text = "[Wavelon]\n";
    for (int64_t copy = 0; copy < state.range(0); ++copy) {
        text += "DaysInView=31\n";
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Wavelon.ini"));
    bool allSaved = true;
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(text.data(), static_cast<qint64>(text.size())) !=
                static_cast<qint64>(text.size())) {
            std::abort();
        }
        file.close();
        state.ResumeTiming();

        ProfileFile profile = ProfileFileOnDisk(path, "Wavelon");
        Settings settings;
        PeopleList people;
        LoadSettings(profile, settings, people, [] { return false; });
        allSaved = SaveSettings(profile, EveryKey, settings, people) && allSaved;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    Report(state, allSaved);
}
BENCHMARK(BM_LoadAndSaveRepeatedKey)
    ->Arg(80000)
    ->Arg(320000)
    ->Arg(1190000) // 16 MB, as large as a settings file may be
    ->Unit(benchmark::kMillisecond);

} // namespace
