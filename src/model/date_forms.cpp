// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/date_forms.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace wavelon {

namespace {

// One piece of a pattern: a field ("dddd", "MM", "yyyy") or literal text.
struct Piece {
    // As it stands in the pattern; a literal piece keeps its quotes until Unquoted takes them out.
    std::string text;
    bool field = false;
};

bool IsFieldLetter(char c) {
    return c == 'd' || c == 'M' || c == 'y';
}

// Where the quoted text that opens at `open` ends, past its closing quote; a
// doubled quote inside it is a quote, not the end.
size_t QuotedEnd(std::string_view pattern, size_t open) {
    // For 'it''s' with open at 0, the doubled quote at 3 and 4 is skipped, the quote at 6 ends the
    // text and the result is 7. Without a closing quote the text runs to the end of the pattern,
    // and the min below keeps the result within it.
    size_t end = open + 1;
    while (end < pattern.size()) {
        if (pattern[end] != '\'') {
            ++end;
        } else if (end + 1 < pattern.size() && pattern[end + 1] == '\'') {
            end += 2;
        } else {
            break;
        }
    }
    return std::min(end + 1, pattern.size());
}

// Splits without loss: "d. MMMM yyyy" gives "d", ". ", "MMMM", " ", "yyyy". Two literal pieces
// never stand side by side, which lets WithoutYear and UpToDayOfMonth look at one neighbour only.
std::vector<Piece> PiecesOf(std::string_view pattern) {
    std::vector<Piece> pieces;
    const auto literal = [&pieces](std::string_view text) {
        // Literal text extends the last piece unless that is a field, so quoted and plain
        // characters in a row become one piece.
        if (pieces.empty() || pieces.back().field) {
            pieces.push_back({});
        }
        pieces.back().text += text;
    };
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (IsFieldLetter(c)) {
            size_t end = i;
            // A field is a run of one letter, so "ddMM" splits into "dd" and "MM" with no text
            // between.
            while (end < pattern.size() && pattern[end] == c) {
                ++end;
            }
            pieces.push_back({std::string(pattern.substr(i, end - i)), true});
            i = end;
        } else if (c == '\'') {
            // Kept quoted, so that the pieces join back into a pattern.
            const size_t end = QuotedEnd(pattern, i);
            literal(pattern.substr(i, end - i));
            i = end;
        } else {
            literal(pattern.substr(i, 1));
            ++i;
        }
    }
    return pieces;
}

// The reverse of PiecesOf: pieces left unchanged give back the same pattern, quotes included.
std::string Joined(const std::vector<Piece>& pieces) {
    std::string pattern;
    for (const Piece& piece : pieces) {
        pattern += piece.text;
    }
    return pattern;
}

// A literal piece as it reads: quotes taken out.
std::string Unquoted(std::string_view text) {
    std::string out;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') {
            // A doubled quote is tested first, inside or outside quoted text; otherwise it would
            // close and reopen the quotes and the apostrophe would be lost.
            if (i + 1 < text.size() && text[i + 1] == '\'') {
                out += '\'';
                ++i;
            } else {
                quoted = !quoted;
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

// Keeps the last two digits and pads with a zero: 5 gives "05".
std::string TwoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
           static_cast<char>('0' + value % 10);
}

// The letter picks the part of the date and the run's length its form. The field comes from
// PiecesOf and is not empty, so front() is valid. Runs longer than four letters read as the whole
// name.
std::string FieldText(const std::string& field, DayNumber day, const Date& date,
                      const DisplayNames& names) {
    const auto weekday = static_cast<size_t>(WeekdayOf(day));
    const size_t width = field.size();
    switch (field.front()) {
    case 'd':
        return width == 1   ? std::to_string(date.day)
               : width == 2 ? TwoDigits(date.day)
               : width == 3 ? names.shortDays[weekday]
                            : names.days[weekday];
    case 'M':
        // The month tables have an empty entry 0, so the month indexes them without subtracting 1.
        return width == 1   ? std::to_string(date.month)
               : width == 2 ? TwoDigits(date.month)
               : width == 3 ? names.shortMonths[date.month]
                            : names.months[date.month];
    default:
        // Only "yy" shortens the year, 1992 to "92"; a run of another length writes it whole.
        return width == 2 ? TwoDigits(date.year % 100) : std::to_string(date.year);
    }
}

bool IsYear(const Piece& piece) {
    return piece.field && piece.text.front() == 'y';
}

} // namespace

std::string FormatDate(DayNumber day, std::string_view pattern, const DisplayNames& names) {
    const Date date = DateOf(day);
    std::string text;
    for (const Piece& piece : PiecesOf(pattern)) {
        text += piece.field ? FieldText(piece.text, day, date, names) : Unquoted(piece.text);
    }
    return text;
}

std::string LongDate(DayNumber day, const DisplayNames& names) {
    return FormatDate(day, names.longDateForm, names);
}

std::string ShortDate(DayNumber day, const DisplayNames& names) {
    return FormatDate(day, names.shortDateForm, names);
}

std::string WithFullYears(std::string_view pattern) {
    std::vector<Piece> pieces = PiecesOf(pattern);
    for (Piece& piece : pieces) {
        // Covers a year run of any length, so a single "y" becomes "yyyy" too.
        if (IsYear(piece)) {
            piece.text = "yyyy";
        }
    }
    return Joined(pieces);
}

std::string WithShortDayNames(std::string_view pattern) {
    std::vector<Piece> pieces = PiecesOf(pattern);
    for (Piece& piece : pieces) {
        // No test of the field flag is needed: a literal piece cannot equal "dddd", since these
        // letters outside quotes form a field and quoted ones keep their quotes.
        if (piece.text == "dddd") {
            piece.text = "ddd";
        }
    }
    return Joined(pieces);
}

std::string WithoutYear(std::string_view pattern) {
    std::vector<Piece> pieces = PiecesOf(pattern);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!IsYear(pieces[i])) {
            continue;
        }
        // The joining text is the one before the year, or after it where
        // the year comes first.
        size_t first = i;
        size_t last = i;
        // "d MMMM yyyy" loses " yyyy" and leaves "d MMMM"; "yyyy-MM-dd" has nothing before the
        // year, loses "yyyy-" and leaves "MM-dd".
        if (i > 0 && !pieces[i - 1].field) {
            first = i - 1;
        } else if (i + 1 < pieces.size() && !pieces[i + 1].field) {
            last = i + 1;
        }
        // erase stops before its second iterator, hence last + 1 to include the last piece.
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(first),
                     pieces.begin() + static_cast<std::ptrdiff_t>(last + 1));
        // Only the first year is removed; the erase has shifted the pieces, so i no longer marks
        // the same place.
        break;
    }
    return Joined(pieces);
}

std::string UpToDayOfMonth(std::string_view pattern) {
    const std::vector<Piece> pieces = PiecesOf(pattern);
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        result += pieces[i].text;
        // Only "d" and "dd" are the day of the month; "ddd" and "dddd" are weekday names and are
        // passed over. A pattern with neither comes back whole.
        if (pieces[i].field && (pieces[i].text == "d" || pieces[i].text == "dd")) {
            // An ordinal's point: German "2." reads "second".
            const bool ordinal = i + 1 < pieces.size() && !pieces[i + 1].field &&
                                 pieces[i + 1].text.starts_with('.');
            // Takes the point alone, not the rest of the literal piece, such as the space in ". ".
            if (ordinal) {
                result += '.';
            }
            break;
        }
    }
    return result;
}

} // namespace wavelon
