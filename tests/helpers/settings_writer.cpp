// SPDX-License-Identifier: GPL-3.0-or-later
// settings_writer: saves settings the way the program does, for the tests
// that kill it or starve it of disk space.
//
//   settings_writer loop FILE FIRST   saves generation FIRST, FIRST + 1, ... with
//                                     every key, until it is killed; prints
//                                     "ready" once it has read FILE, then each
//                                     generation's number before it saves it
//   settings_writer once FILE G       saves generation G once; the exit code is
//                                     0 when SaveSettings succeeded, 1 when not
//   settings_writer rounds FILE K N   saves its own keys (K: "margins" or
//                                     "window") with the values 1 to N, one
//                                     save each, and after each save checks
//                                     that its value is in the file and that
//                                     the other key never went back; exit code
//                                     1 at the first save that failed or lost
//                                     something
//   settings_writer hold FILE         takes the file's lock as a save does,
//                                     prints "locked" and keeps it until it is
//                                     killed
// In loop mode a save that fails ends the writer with exit code 1.
#include "model/profile_file.h"
#include "model/settings.h"
#include "platform/locked_file_storage.h"
#include "support/settings_generations.h"

#include <QString>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using namespace wavelon;

constexpr int Saved = 0;
constexpr int NotSaved = 1;
constexpr int Misused = 2;

bool SaveGeneration(ProfileFile& file, int generation, PeopleList& people) {
    Settings settings;
    test::FillGeneration(generation, settings, people);
    return SaveSettings(file, test::EveryKey, settings, people);
}

// One of the two writers of the rounds mode: the keys it saves and the key
// the other one saves.
struct Rounds {
    uint16_t mask;
    const char* ownKey;
    const char* otherKey;
    void set(Settings& settings, int16_t value) const {
        if (mask == SaveMargins) {
            settings.Margins.fill(value);
        } else {
            settings.WindowState = value;
        }
    }
};

int SaveRounds(ProfileFile& file, const Rounds& rounds, int count, PeopleList& people) {
    Settings settings;
    int32_t otherSeen = 0;
    for (int round = 1; round <= count; ++round) {
        rounds.set(settings, static_cast<int16_t>(round));
        if (!SaveSettings(file, rounds.mask, settings, people)) {
            std::fprintf(stderr, "round %d: not saved: %s\n", round, file.lastError().c_str());
            return NotSaved;
        }
        const ProfileText text = file.read();
        const int32_t own = text.readInt(rounds.ownKey, 0);
        const int32_t other = text.readInt(rounds.otherKey, 0);
        if (own != round || other < otherSeen) {
            std::fprintf(stderr, "round %d: %s=%d, %s=%d after %d\n", round, rounds.ownKey, own,
                         rounds.otherKey, other, otherSeen);
            return NotSaved;
        }
        otherSeen = other;
    }
    return Saved;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc >= 3 ? argv[1] : "";
    const int wanted = mode == "hold" ? 3 : mode == "rounds" ? 5 : 4;
    if (argc != wanted) {
        std::fprintf(stderr, "usage: settings_writer loop|once FILE GENERATION\n"
                             "       settings_writer rounds FILE margins|window COUNT\n"
                             "       settings_writer hold FILE\n");
        return Misused;
    }
    ProfileFile file = ProfileFileOnDisk(QString::fromLocal8Bit(argv[2]), "Wavelon");
    if (mode == "hold") {
        // Inside the update, the lock is held.
        file.update([](ProfileText&) {
            std::printf("locked\n");
            std::fflush(stdout);
            for (;;) {
                std::this_thread::sleep_for(std::chrono::hours(1));
            }
            return false;
        });
        return Misused;
    }

    // As the program does: the people the file holds say which keys a
    // shorter list removes.
    Settings loaded;
    PeopleList people;
    LoadSettings(file, loaded, people, [] { return false; });

    if (mode == "rounds") {
        const Rounds margins{SaveMargins, "LMargin", "WindowState"};
        const Rounds window{SaveWindowState, "WindowState", "LMargin"};
        return SaveRounds(file, std::string(argv[3]) == "margins" ? margins : window,
                          std::stoi(argv[4]), people);
    }
    const int first = std::stoi(argv[3]);
    if (mode == "once") {
        return SaveGeneration(file, first, people) ? Saved : NotSaved;
    }
    if (mode != "loop") {
        return Misused;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (int generation = first;; ++generation) {
        std::printf("%d\n", generation);
        std::fflush(stdout);
        if (!SaveGeneration(file, generation, people)) {
            return NotSaved;
        }
    }
}
