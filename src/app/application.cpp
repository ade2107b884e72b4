// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include "app/chart_window.h"
#include "model/messages.h"
#include "platform/alerts.h"
#include "platform/file_chooser.h"
#include "platform/help_file_path.h"
#include "platform/locked_file_storage.h"
#include "platform/qt_printer_system.h"
#include "platform/translation.h"

namespace wavelon {

// Holds the settings and the people list of one run and carries changes to the windows and to the
// settings file. InitMainWindow comes first: it loads the file, fills the shared state and only
// then builds the window. View, margin and selection changes are made in memory, announced through
// events_ and then written, so a failed write leaves them in force for this run.
// settingsUnreadable_, set at start-up, blocks every later write, and peopleInFile_ keeps the list
// last exchanged with the file, against which refreshPeople detects unsaved changes.
Application::Application(Services services)
    : services_(std::move(services)), settingsFile_(std::make_unique<ProfileFile>(
                                          ProfileFileOnDisk(services_.settingsPath, "Wavelon"))),
      systemPrinters_(std::make_unique<QtPrinterSystem>()),
      systemFiles_(std::make_unique<QtFileChooser>()) {}

QWidget* Application::ownerWindow() const {
    return mainWindow_.get();
}

// Null before InitMainWindow and once destruction has begun, so callers have to check it.
ChartViewState* Application::chartView() const {
    return mainWindow_ ? &mainWindow_->viewState() : nullptr;
}

// A printer system passed in wins over the built-in one; it is not owned here and must outlive
// this object.
PrinterSystem& Application::printers() const {
    return services_.printers ? *services_.printers : *systemPrinters_;
}

FileChooser& Application::files() const {
    return services_.files ? *services_.files : *systemFiles_;
}

Application::~Application() {
    // The main window goes first: its destruction still reads this object.
    mainWindow_.reset();
}

void Application::InitMainWindow() {
    printOptions = PrintOptions{};
    windowSystem = services_.windowSystem.value_or(CurrentWindowSystem());
    currentLegend = nullptr;
    currentInterpretation = nullptr;
    const ProfileFile::Loaded loaded = settingsFile_->load();
    LoadSettings(loaded.text, settings, people, services_.displayIsMonochrome);
    // Taken right after loading, so that the run starts with no unsaved change to the people.
    peopleInFile_ = people;
    settingsUnreadable_ = QString::fromStdString(loaded.unreadable);
    sineTable = BuildSineTable();
    names = TranslatedDisplayNames();
    messageIndex_.forget();
    helpUsed = false;
    helpContext = NoDialogHelpContext;
    helpFilePath = LocateHelpFile(services_.executablePath, TranslatedLanguage());
    mainWindow_ = std::make_unique<ChartWindow>(*this);
    // Reported only now because the box needs the main window as its parent.
    if (!settingsUnreadable_.isEmpty()) {
        reportUnreadableSettings();
    }
}

void Application::reportUnreadableSettings() {
    // Both values go into one arg call, so a percent sign in the path is not taken for a
    // placeholder.
    const QString text =
        MessageText(SettingsNotReadText)
            .arg(QString::fromStdString(settingsFile_->path()), settingsUnreadable_);
    services_.alerts.beep(AlertIcon::Exclamation);
    services_.alerts.messageBox(mainWindow_.get(), text, MessageText(SettingsNotReadCaption),
                                AlertIcon::Exclamation);
}

bool Application::SaveSettings(uint16_t mask) {
    // A file that could not be read is never written: it may hold what this
    // run, started on the defaults, would overwrite. The user was told once.
    if (!settingsUnreadable_.isEmpty()) {
        return false;
    }
    // The qualifier is needed: the member of the same name hides the free function.
    if (wavelon::SaveSettings(*settingsFile_, mask, settings, people)) {
        if (mask & SavePeople) {
            peopleInFile_ = people;
        }
        return true;
    }
    reportSettingsNotSaved();
    return false;
}

bool Application::commitMargins(const MarginChoices& choices, const MarginSet& margins,
                                bool inches) {
    const uint16_t mask = choices.commit(settings, margins, inches);
    // An empty mask means there is nothing to write, which counts as success and sends no event.
    if (mask == 0) {
        return true;
    }
    emit events_.settingsChanged(mask);
    return SaveSettings(mask);
}

bool Application::commitPeopleEdit(const PeopleEdit& edit) {
    if (!settingsUnreadable_.isEmpty()) {
        people = edit.edited;
        emit events_.peopleChanged();
        return false;
    }
    PeopleList merged;
    // The edit is merged into the list as the file holds it now, not as it was at start-up, so the
    // list is read again inside the update.
    const bool saved = settingsFile_->update([&](ProfileText& text) {
        PeopleList current;
        ReadPeople(text, current);
        merged = MergePeopleEdit(edit, current);
        return SetPeopleKeys(text, merged, current.StoredCount);
    });
    if (!saved) {
        // The edit holds for this run; the file keeps what it had.
        const int16_t stored = people.StoredCount;
        people = edit.edited;
        people.StoredCount = stored;
        emit events_.peopleChanged();
        reportSettingsNotSaved();
        return false;
    }
    people = merged;
    people.StoredCount = merged.Count;
    peopleInFile_ = people;
    emit events_.peopleChanged();
    return true;
}

bool Application::refreshPeople() {
    // Nothing is taken from a file this run could not read, nor over a
    // change of this run's that the file does not hold yet.
    if (!settingsUnreadable_.isEmpty() || !SamePeople(people, peopleInFile_)) {
        return false;
    }
    const ProfileFile::Loaded loaded = settingsFile_->load();
    if (!loaded.unreadable.empty()) {
        return false;
    }
    PeopleList inFile;
    ReadPeople(loaded.text, inFile);
    if (SamePeople(inFile, people)) {
        return false;
    }
    people = WithSelectionOf(inFile, people);
    // Copied after the selection is carried over, so that the next refresh does not mistake that
    // selection for an unsaved change.
    peopleInFile_ = people;
    emit events_.peopleChanged();
    return true;
}

// The index is stored unchecked: it must lie within the list, or be 0 when the list is empty.
void Application::selectPerson(int16_t index) {
    people.Selected = index;
    emit events_.peopleChanged();
    SaveSettings(SaveSelectedPerson);
}

uint16_t Application::applyView(const ViewChoices& choices) {
    // Compared before the choices are applied, since afterwards no difference would be left to
    // find.
    const uint16_t changed = ViewChangeMask(settings, choices);
    if (changed == 0) {
        return 0;
    }
    ApplyViewChoices(settings, choices);
    // The windows follow before a failed save's box can let them paint.
    emit events_.settingsChanged(changed);
    SaveSettings(changed);
    return changed;
}

void Application::setLegendShown(bool shown, ChangeLasts lasts) {
    settings.DisplayLegend = shown;
    // A change that is not meant for the file sets the field alone, without an event or a write.
    if (lasts == ChangeLasts::InFile) {
        emit events_.settingsChanged(SaveDisplayLegend);
        SaveSettings(SaveDisplayLegend);
    }
}

void Application::setWindowState(int16_t state) {
    settings.WindowState = state;
    emit events_.settingsChanged(SaveWindowState);
    SaveSettings(SaveWindowState);
}

void Application::reportSettingsNotSaved() {
    // The change holds for this run; the file keeps what it had.
    const QString text = MessageText(SettingsNotSavedText)
                             .arg(QString::fromStdString(settingsFile_->path()),
                                  QString::fromStdString(settingsFile_->lastError()));
    services_.alerts.beep(AlertIcon::Exclamation);
    services_.alerts.messageBox(mainWindow_.get(), text, MessageText(SettingsNotSavedCaption),
                                AlertIcon::Exclamation);
}

void Application::ShowHelp(HelpCommand command, uint32_t context, QWidget* window) {
    // A context request without a topic opens the index instead; other commands pass through
    // unchanged.
    if (command == HelpCommand::Context && context == NoDialogHelpContext) {
        command = HelpCommand::Index;
        context = 0;
    }
    services_.help.WinHelp(window, helpFilePath, command, context);
    helpUsed = true;
}

} // namespace wavelon
