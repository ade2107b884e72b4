// settings_writer: saves settings the way the program does, for the tests
// that kill it or starve it of disk space.
//
//   settings_writer loop FILE FIRST   saves generation FIRST, FIRST + 1, ... with
//                                     every key, until it is killed; prints
//                                     "ready" once it has read FILE, then each
//                                     generation's number before it saves it
//   settings_writer once FILE G       saves generation G once; the exit code is
//                                     0 when SaveSettings succeeded, 1 when not
#include "app/settings.h"
#include "platform/profile_file.h"
#include "support/settings_generations.h"

#include <QString>
#include <cstdio>
#include <string>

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

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: settings_writer loop|once FILE GENERATION\n");
        return Misused;
    }
    const std::string mode = argv[1];
    ProfileFile file(QString::fromLocal8Bit(argv[2]), "Wavelon");
    const int first = std::stoi(argv[3]);

    // As the program does: the people the file holds say which keys a
    // shorter list removes.
    Settings loaded;
    PeopleList people;
    LoadSettings(file, loaded, people, [] { return false; });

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
        SaveGeneration(file, generation, people);
    }
}
