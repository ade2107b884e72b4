// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/text_lookup.h"

#include <string_view>

namespace wavelon {

// The program's message texts and captions, in one place: the user guide
// quotes each one, and its test reads them here. %1 and %2 stand for what
// varies (a printer, a file, a reason). The margin messages are made in
// margins.h, the date-before-birth one in view_choices.h. The interface
// shows each in the user's language (MessageText).

// The interpretation message file.
inline constexpr std::string_view MessageFileOpenFailureText = WAVELON_TEXT(
    "Messages",
    "Unable to open Wavelon interpretation message file: Wavelon.dat. Please refer to the "
    "'Troubleshooting' section in your User's Guide.");
// Adjacent literals join with nothing between them, so the space that ends a piece is what keeps
// "the" and "'Troubleshooting'" apart. Keep it when rewrapping any of these texts.
inline constexpr std::string_view IndexReadFailureText = WAVELON_TEXT(
    "Messages",
    "Unable to read index from interpretation message file Wavelon.dat. Please refer to the "
    "'Troubleshooting' section in your User's Guide.");
inline constexpr std::string_view InternalErrorText = WAVELON_TEXT(
    "Messages",
    "An internal error has been detected whilst compiling the interpretation text. Please refer "
    "to the 'Troubleshooting' section in your User's Guide.");
// None of the captions in this header holds %1 or %2, so a caption needs no filling in before it
// is shown.
inline constexpr std::string_view FileOpenErrorCaption =
    WAVELON_TEXT("Messages", "File Open Error");
inline constexpr std::string_view InternalErrorCaption = WAVELON_TEXT("Messages", "Internal Error");

// Dates and the people list.
inline constexpr std::string_view DateErrorText = WAVELON_TEXT(
    "Messages",
    "Please check the date you have specified.\rDay should be between 1 and 31 (depends on "
    "month).\rMonth should be between 1 and 12.\rYear should be between 1800 and 2800.");
// The three "\r" in the text above split it into four lines, with no "\n" beside them. Its upper
// year agrees with the last selectable day, 31 December 2800, which InitialViewState sets; if that
// limit moves, the text has to move with it.
inline constexpr std::string_view DateErrorCaption = WAVELON_TEXT("Messages", "Error in Date");
inline constexpr std::string_view BirthDateErrorCaption =
    WAVELON_TEXT("Messages", "Error in Date of Birth");
// The text gives no number of names, so it stays true if the capacity of the list changes.
inline constexpr std::string_view PeopleFullText = WAVELON_TEXT(
    "Messages",
    "The names database is currently full. You must remove at least one name before you can add "
    "a new one.");
inline constexpr std::string_view PeopleFullCaption = WAVELON_TEXT("Messages", "Database Full");

// Printing.
inline constexpr std::string_view PrintErrorCaption =
    WAVELON_TEXT("Messages", "Wavelon: Print Error");
// No printer has been identified when this applies, so there is no name to put in and the text has
// no %1.
inline constexpr std::string_view NoDefaultPrinterText =
    WAVELON_TEXT("Messages", "Cannot identify default printer. Use the system's printer settings "
                             "to set a default printer.");
inline constexpr std::string_view PrintingSystemDownText =
    WAVELON_TEXT("Messages", "The printing system (CUPS) is not running or not answering.");
// The printer's name ends the sentence: with a printer called Office it reads "Unable to print on
// Office".
inline constexpr std::string_view CannotPrintOnText =
    WAVELON_TEXT("Messages", "Unable to print on %1");
inline constexpr std::string_view DriverLoadFailureText = WAVELON_TEXT(
    "Messages",
    "Unable to load printer driver. Please refer to the 'Troubleshooting' section in your User's "
    "Guide.");
inline constexpr std::string_view PageTooSmallText = WAVELON_TEXT(
    "Messages",
    "The page size you have selected is too small to print the interpretation text. Correct "
    "this by reducing the margins and/or choosing a larger paper size.");
inline constexpr std::string_view OutOfDiskText =
    WAVELON_TEXT("Messages", "Insufficient free disk space for temporary print files.");
inline constexpr std::string_view OutOfMemoryText =
    WAVELON_TEXT("Messages", "Insufficient free memory to complete printing.");
// This promises that nothing was printed, so it fits only a document refused as a whole. Once
// output may have begun, JobStoppedText is the one that stays true.
inline constexpr std::string_view JobRefusedText = WAVELON_TEXT(
    "Messages",
    "The printing system did not accept the document for %1, so nothing was printed. Please "
    "refer to the 'Troubleshooting' section in your User's Guide.");
// Some pages may already be out, so the text leaves open how much was printed.
inline constexpr std::string_view JobStoppedText = WAVELON_TEXT(
    "Messages",
    "The printing system stopped while printing on %1; the document may be incomplete. Please "
    "refer to the 'Troubleshooting' section in your User's Guide.");

// The settings file.
inline constexpr std::string_view SettingsNotReadText = WAVELON_TEXT(
    "Messages",
    "Wavelon could not read its settings file %1: %2. It starts with its default settings and no "
    "people, and saves no changes until it is started again with a file it can read, so that the "
    "file stays as it is. Please refer to the 'Troubleshooting' section in your User's Guide.");
inline constexpr std::string_view SettingsNotReadCaption =
    WAVELON_TEXT("Messages", "Wavelon: Settings Not Read");
// The last sentence holds only if a failed save leaves the old file untouched, so code that writes
// the settings must keep to that. The text puts a full stop after %2 itself; a reason that brings
// its own would show two.
inline constexpr std::string_view SettingsNotSavedText = WAVELON_TEXT(
    "Messages",
    "Wavelon could not save this change in its settings file %1: %2. The file keeps its earlier "
    "contents. Please refer to the 'Troubleshooting' section in your User's Guide.");
inline constexpr std::string_view SettingsNotSavedCaption =
    WAVELON_TEXT("Messages", "Wavelon: Settings Not Saved");

// Saving the critical days and exporting the chart: %1 the file, %2 why.
inline constexpr std::string_view FileNotSavedText = WAVELON_TEXT(
    "Messages",
    "Cannot write %1: %2. A file that was already there under this name is left as it was.");
// As with FileNotSavedText, an export that fails partway must not have damaged a file already
// under that name, or the last sentence becomes untrue.
inline constexpr std::string_view ChartNotExportedText = WAVELON_TEXT(
    "Messages", "Cannot export the chart to %1: %2. A file that was already there under this "
                "name is left as it was.");
// The wording suits both texts above, and the chart export has no caption of its own here.
inline constexpr std::string_view FileNotSavedCaption =
    WAVELON_TEXT("Messages", "Wavelon: File Not Saved");

} // namespace wavelon
