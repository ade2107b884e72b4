// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialog_template.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace wavelon {
namespace {

// Turns the text form of dialog templates into DialogTemplate values and keeps the program's own
// templates for lookup by name. The first FindDialogTemplate call loads the resource files, and
// each one goes through ParseDialogTemplate to a new Parser. The parser works line by line:
// Tokenize splits a line into tokens, the first token selects the statement, and the word tables
// turn kinds and styles into enum values. The dialog statement has to precede all others. The
// first error ends the parse without a result, and its reason travels through the parser's why_
// into the caller's error text.
constexpr auto Kinds = std::to_array<std::pair<const char16_t*, ControlKind>>({
    {u"push-button", ControlKind::PushButton},
    {u"default-push-button", ControlKind::DefaultPushButton},
    {u"edit", ControlKind::Edit},
    {u"simple-combo-box", ControlKind::SimpleComboBox},
    {u"left-text", ControlKind::LeftText},
    {u"centred-text", ControlKind::CentredText},
    {u"right-text", ControlKind::RightText},
    {u"black-frame", ControlKind::BlackFrame},
    {u"group-box", ControlKind::GroupBox},
    {u"check-box", ControlKind::CheckBox},
    {u"radio-button", ControlKind::RadioButton},
    {u"horizontal-scroll-bar", ControlKind::HorizontalScrollBar},
    {u"icon", ControlKind::Icon},
});

constexpr auto ControlStyleNames = std::to_array<std::pair<const char16_t*, ControlStyle>>({
    {u"tab-stop", ControlStyle::TabStop},
    {u"group", ControlStyle::Group},
    {u"disabled", ControlStyle::Disabled},
    {u"border", ControlStyle::Border},
    {u"centre-text", ControlStyle::CentreText},
    {u"automatic", ControlStyle::Automatic},
    {u"auto-horiz-scroll", ControlStyle::AutoHorizScroll},
    {u"vertical-scroll", ControlStyle::VerticalScroll},
    {u"disable-no-scroll", ControlStyle::DisableNoScroll},
});

constexpr auto DialogStyleNames = std::to_array<std::pair<const char16_t*, DialogStyle>>({
    {u"modal-frame", DialogStyle::ModalFrame},
    {u"caption", DialogStyle::Caption},
    {u"system-menu", DialogStyle::SystemMenu},
    {u"popup", DialogStyle::Popup},
    {u"visible", DialogStyle::Visible},
    {u"centre-on-owner", DialogStyle::CentreOnOwner},
});

// Scans the table from the top for an exact, case-sensitive match; an unknown word gives nullopt,
// which the parser turns into an error.
template <typename Value, std::size_t N>
std::optional<Value> Lookup(const std::array<std::pair<const char16_t*, Value>, N>& table,
                            const QString& word) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const auto& entry) { return word == entry.first; });
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

// The quoted flag outlives the quotes themselves, because a number must come without them and a
// control's text must have them.
struct Token {
    QString text;
    bool quoted = false;
};

// Reads the quoted text whose opening quote lies just before `at` into
// `token`, leaving `at` past the closing quote. False on an unterminated
// quote or an unknown escape.
bool ReadQuoted(QStringView line, qsizetype& at, Token& token, QString& why) {
    token.quoted = true;
    QString& text = token.text;
    const qsizetype end = line.size();
    while (at < end) {
        // The position moves on before the character is examined, so at the closing quote it
        // already stands behind it.
        const QChar c = line[at++];
        if (c == u'"') {
            return true;
        }
        if (c != u'\\') {
            text += c;
        } else if (at < end && (line[at] == u'"' || line[at] == u'\\')) {
            // Only an escaped quote or backslash is accepted, and the backslash itself is dropped:
            // a\"b becomes a"b. A backslash that ends the line counts as an unknown escape.
            text += line[at++];
        } else {
            why = QStringLiteral("unknown escape in a text");
            return false;
        }
    }
    why = QStringLiteral("a text without its closing quote");
    return false;
}

// Splits a line at blanks; a quoted text is one token. False on an
// unterminated quote or an unknown escape.
bool Tokenize(QStringView line, std::vector<Token>& tokens, QString& why) {
    qsizetype at = 0;
    const qsizetype end = line.size();
    while (true) {
        while (at < end && line[at].isSpace()) {
            ++at;
        }
        // Blanks are skipped before this test, so trailing ones add no empty token.
        if (at == end) {
            return true;
        }
        Token token;
        if (line[at] == u'"') {
            ++at;
            if (!ReadQuoted(line, at, token, why)) {
                return false;
            }
        } else {
            const qsizetype start = at;
            // A quote inside a bare word is an ordinary character: ab"c d" yields the two tokens
            // ab"c and d". After a closing quote, though, a new token may start without a blank
            // between.
            while (at < end && !line[at].isSpace()) {
                ++at;
            }
            token.text = line.mid(start, at - start).toString();
        }
        tokens.push_back(std::move(token));
    }
}

// Holds the state of a single parse. The result is moved out at the end and seenDialog_ is not
// reset, so each text needs its own Parser.
class Parser {
public:
    std::optional<DialogTemplate> parse(QStringView text, QString* error) {
        int lineNumber = 0;
        for (QStringView line : text.split(u'\n')) {
            // Blank lines and comments are counted as well, so the number in an error matches the
            // line in the file.
            ++lineNumber;
            // Trimming also removes the carriage return that a file with CRLF line ends leaves
            // after the split at the newline.
            if (!parseLine(line.trimmed())) {
                if (error) {
                    *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(why_);
                }
                return std::nullopt;
            }
        }
        // An empty text, or one with nothing but comments, gets through the loop without an error
        // and is refused here.
        if (!seenDialog_) {
            if (error) {
                *error = QStringLiteral("no dialog statement");
            }
            return std::nullopt;
        }
        // A member is not moved implicitly on return; without std::move the whole template would
        // be copied.
        return std::move(result_);
    }

private:
    // Returns false so that a caller can record the reason and give up in one return statement.
    bool fail(const QString& why) {
        why_ = why;
        return false;
    }

    bool number(const Token& token, int& value) {
        bool ok = false;
        // A failed conversion stores 0 in the target. That does no harm, as the failure drops the
        // whole result.
        value = token.text.toInt(&ok);
        return !token.quoted && ok ? true : fail(QStringLiteral("not a number: ") + token.text);
    }

    // Reads four tokens beginning at `from` without a bounds check, so callers check the token
    // count first. The first bad number stops the chain and is the one reported.
    bool rect(const std::vector<Token>& tokens, std::size_t from, DialogRect& rect) {
        return number(tokens[from], rect.x) && number(tokens[from + 1], rect.y) &&
               number(tokens[from + 2], rect.width) && number(tokens[from + 3], rect.height);
    }

    // The wanted number includes the statement word itself: frame asks for 5, the word and its
    // four values.
    bool count(const std::vector<Token>& tokens, std::size_t wanted) {
        return tokens.size() == wanted
                   ? true
                   : fail(tokens[0].text + QStringLiteral(": wrong number of values"));
    }

    bool parseLine(QStringView line) {
        // A # starts a comment only at the beginning of a line; further on it is part of a token.
        if (line.isEmpty() || line.startsWith(u'#')) {
            return true;
        }
        std::vector<Token> tokens;
        if (!Tokenize(line, tokens, why_)) {
            return false;
        }
        // The line is trimmed and not empty, so Tokenize has produced at least one token.
        const QString& statement = tokens[0].text;
        if (statement == u"dialog") {
            if (seenDialog_) {
                return fail(QStringLiteral("a second dialog statement"));
            }
            seenDialog_ = true;
            if (!count(tokens, 2)) {
                return false;
            }
            result_.name = tokens[1].text;
            return true;
        }
        if (!seenDialog_) {
            return fail(QStringLiteral("the dialog statement must come first"));
        }
        if (statement == u"caption") {
            if (!count(tokens, 2)) {
                return false;
            }
            result_.caption = tokens[1].text;
            return true;
        }
        if (statement == u"frame") {
            return count(tokens, 5) && rect(tokens, 1, result_.frame);
        }
        if (statement == u"font") {
            if (!count(tokens, 3)) {
                return false;
            }
            result_.font.face = tokens[1].text;
            return number(tokens[2], result_.font.pointSize);
        }
        if (statement == u"style") {
            // Styles are added to those already set, so several style lines combine, whereas a
            // repeated caption, frame or font line replaces the earlier values.
            for (std::size_t i = 1; i < tokens.size(); ++i) {
                const auto style = Lookup(DialogStyleNames, tokens[i].text);
                if (!style) {
                    return fail(QStringLiteral("unknown dialog style: ") + tokens[i].text);
                }
                result_.styles |= *style;
            }
            return true;
        }
        if (statement == u"control") {
            return parseControl(tokens);
        }
        return fail(QStringLiteral("unknown statement: ") + statement);
    }

    bool parseControl(const std::vector<Token>& tokens) {
        // The 8 are the statement word, id, kind, text and four rectangle values, at positions 0
        // to 7; whatever follows is read as a style.
        if (tokens.size() < 8) {
            return fail(QStringLiteral("control: wrong number of values"));
        }
        ControlTemplate control;
        if (!number(tokens[1], control.id)) {
            return false;
        }
        const auto kind = Lookup(Kinds, tokens[2].text);
        if (!kind) {
            return fail(QStringLiteral("unknown control kind: ") + tokens[2].text);
        }
        control.kind = *kind;
        // A control without a text still needs an empty pair of quotes, which keeps the later
        // values at their positions.
        if (!tokens[3].quoted) {
            return fail(QStringLiteral("a control's text must be quoted"));
        }
        control.text = tokens[3].text;
        if (!rect(tokens, 4, control.rect)) {
            return false;
        }
        for (std::size_t i = 8; i < tokens.size(); ++i) {
            const auto style = Lookup(ControlStyleNames, tokens[i].text);
            if (!style) {
                return fail(QStringLiteral("unknown control style: ") + tokens[i].text);
            }
            control.styles |= *style;
        }
        // Ids have to be unique because controls are looked up by them; only UnaddressedId may
        // repeat. The check runs before the control is added, or it would find itself.
        if (control.id != UnaddressedId && result_.control(control.id)) {
            return fail(QStringLiteral("a second control with id %1").arg(control.id));
        }
        result_.controls.push_back(std::move(control));
        return true;
    }

    DialogTemplate result_;
    bool seenDialog_ = false;
    QString why_;
};

// Every template among the program's resources, by name.
std::map<QString, DialogTemplate> LoadProgramTemplates() {
    std::map<QString, DialogTemplate> templates;
    const QDir folder(QStringLiteral(":/dialogs"));
    for (const QString& entry : folder.entryList({QStringLiteral("*.dlg")}, QDir::Files)) {
        QFile file(folder.filePath(entry));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        QString error;
        auto parsed = ParseDialogTemplate(QString::fromUtf8(file.readAll()), &error);
        if (!parsed) {
            // A malformed template is reported and left out, and the remaining ones still load.
            qWarning("Dialog template %s: %s", qPrintable(entry), qPrintable(error));
            continue;
        }
        // The key is a copy taken before the template is moved, so the stored template keeps its
        // name too. If two files give the same name, emplace keeps the one loaded first.
        QString name = parsed->name;
        templates.emplace(std::move(name), std::move(*parsed));
    }
    return templates;
}

} // namespace

const ControlTemplate* DialogTemplate::control(int id) const {
    // Gives the first match in template order, which matters for UnaddressedId, as several
    // controls may share it.
    const auto found =
        std::find_if(controls.begin(), controls.end(),
                     [id](const ControlTemplate& control) { return control.id == id; });
    return found == controls.end() ? nullptr : &*found;
}

std::optional<DialogTemplate> ParseDialogTemplate(QStringView text, QString* error) {
    return Parser().parse(text, error);
}

const DialogTemplate* FindDialogTemplate(QStringView name) {
    // Loaded once, on the first call, and never changed afterwards, so the returned pointers stay
    // valid while the program runs.
    static const std::map<QString, DialogTemplate> templates = LoadProgramTemplates();
    const auto found = templates.find(name.toString());
    return found == templates.end() ? nullptr : &found->second;
}

} // namespace wavelon
