// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/cycles.h"
#include "model/display_names.h"
#include "model/help_contexts.h"
#include "model/margin_choices.h"
#include "model/message_index_cache.h"
#include "model/people.h"
#include "model/people_merge.h"
#include "model/settings.h"
#include "model/view_choices.h"
#include "platform/help_engine.h"
#include "platform/print_options.h"
#include "platform/window_system.h"

#include <QPointer>
#include <QString>
#include <cstdint>

class QWidget;

namespace wavelon {

class Alerts;
class AppEvents;
class Clock;
class FileChooser;
class PrinterSystem;
struct ChartViewState;

// How long a change of a setting holds.
enum class ChangeLasts {
    InFile,  // written to the settings file
    ThisRun, // for the rest of this run; the file keeps what it has
};

// What the chart, the interpretation, the dialogs and printing get from the
// program: the state that outlives their windows and the services they use.
// The application owns both; the features never see it or its main window,
// only the window that owns theirs as a plain widget. The people and the
// settings are changed through the operations below, which save the keys a
// change writes and announce it on events().
class AppContext {
public:
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    virtual const Clock& clock() const = 0;
    virtual Alerts& alerts() const = 0;
    virtual HelpEngine& helpEngine() const = 0;
    virtual PrinterSystem& printers() const = 0;
    virtual FileChooser& files() const = 0;
    // The message file's index, read by the first lookup of the run.
    virtual MessageIndexCache& messageIndex() = 0;
    // Where the changes below are announced to the open windows.
    virtual AppEvents& events() = 0;

    // The Print dialog's OK: `margins` as shown, in inches or not as
    // `inches` says, with the choices the dialog made, become the settings'
    // and the keys those choices name are written. False when they could
    // not be written.
    virtual bool commitMargins(const MarginChoices& choices, const MarginSet& margins,
                               bool inches) = 0;

    // Applies an edit of the people list to the list as the settings file
    // holds it now, which another copy of the program may have changed
    // since, saves the result and makes it `people`. False when it could not
    // be saved: the edit then holds for this run, as the dialog left it.
    virtual bool commitPeopleEdit(const PeopleEdit& edit) = 0;
    // Takes the people list from the settings file when another copy of the
    // program changed it there and this one has nothing unsaved; true when
    // `people` changed.
    virtual bool refreshPeople() = 0;
    // Makes the person at `index` the selected one and saves the selection.
    virtual void selectPerson(int16_t index) = 0;

    // Takes the View dialog's choices, announces and saves what they change;
    // the SettingsKeys bits of it, 0 when they change nothing.
    virtual uint16_t applyView(const ViewChoices& choices) = 0;
    // Switches the legend on or off: the user's choice goes to the file;
    // a legend the window system closed stays off for this run, unannounced.
    virtual void setLegendShown(bool shown, ChangeLasts lasts) = 0;
    // The main window's show state, saved.
    virtual void setWindowState(int16_t state) = 0;

    // The one way to the help engine. The context NoDialogHelpContext shows
    // the contents.
    virtual void ShowHelp(HelpCommand command, uint32_t context, QWidget* window) = 0;

    // The window that owns the features' windows and over which they
    // report; none before start-up.
    virtual QWidget* ownerWindow() const = 0;
    // The view of the chart that window shows; none before start-up.
    virtual ChartViewState* chartView() const = 0;

    Settings settings;
    PeopleList people;
    SineTable sineTable;
    PrintOptions printOptions;
    // The day, month and cycle names in the language of the interface.
    DisplayNames names = EnglishNames();

    // Whether the features may place their windows and learn of minimising.
    WindowSystemAbilities windowSystem;

    QPointer<QWidget> currentLegend;
    QPointer<QWidget> currentInterpretation;

    bool helpUsed = false;
    uint32_t helpContext =
        NoDialogHelpContext; // set for the length of a dialog by HelpContextScope
    QString helpFilePath;

protected:
    AppContext() = default;
    ~AppContext() = default;
};

// Sets the help context for as long as a dialog is open, and gives back the
// one before when it closes, however it closes.
class HelpContextScope {
public:
    HelpContextScope(AppContext& app, uint32_t context) : app_(app), previous_(app.helpContext) {
        app_.helpContext = context;
    }
    ~HelpContextScope() { app_.helpContext = previous_; }
    HelpContextScope(const HelpContextScope&) = delete;
    HelpContextScope& operator=(const HelpContextScope&) = delete;

    // A later stage of the same dialog asks for another topic.
    void change(uint32_t context) { app_.helpContext = context; }

private:
    AppContext& app_;
    uint32_t previous_;
};

} // namespace wavelon
