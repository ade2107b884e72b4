// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files: every text of the sources is in each of them and
// translated, and the translations keep the mnemonics of their windows apart.
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>

namespace wavelon {
namespace {

// These tests hold the program's translation files to the texts in its sources. ReadTs turns one
// TS file into a flat list of Message entries, and each test walks the paths from TsFiles and
// judges those entries. The first test checks the entries on their own, the second compares their
// keys with a TS file that lupdate writes during the test, and the third compares the mnemonics
// within one context. Nothing is shared between the tests.
struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool finished = true;
};

// The text of the element the reader stands on, with lupdate's <byte> for
// control characters such as the carriage return.
QString TextOf(QXmlStreamReader& reader) {
    // The element's name is copied before reading on, because the reader's own name changes with
    // each token. Only the matching end tag stops the loop, so text before and after a nested
    // <byte> ends up in one string.
    QString text;
    const QString element = reader.name().toString();
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isStartElement() && reader.name() == u"byte") {
            QString value = reader.attributes().value(QLatin1String("value")).toString();
            bool ok = false;
            // The value is hexadecimal with a leading x and decimal without: "xd" and "13" both
            // give 13, the carriage return.
            const uint code =
                value.startsWith(u'x') ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok, 10);
            EXPECT_TRUE(ok) << value.toStdString();
            text += QChar(char16_t(code));
        } else if (reader.isEndElement() && reader.name() == element) {
            break;
        }
    }
    return text;
}

// Reads the file as a stream of start tags and keeps the last context name seen, which every
// following message takes over. A failed open or malformed XML is reported as a test failure, but
// the entries read so far are still returned.
std::vector<Message> ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader reader(&file);
    std::vector<Message> messages;
    QString context;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            continue;
        }
        if (reader.name() == u"name") {
            context = reader.readElementText();
        } else if (reader.name() == u"message") {
            // The message tag opens a new entry, and the source, comment and translation tags
            // inside it fill the last one. This order is required, since back() needs an entry to
            // exist.
            messages.push_back(Message{context, {}, {}, {}, true});
        } else if (reader.name() == u"source") {
            messages.back().source = TextOf(reader);
        } else if (reader.name() == u"comment") {
            messages.back().comment = TextOf(reader);
        } else if (reader.name() == u"translation") {
            // A finished translation has no type attribute, so any type at all, such as
            // "unfinished", marks the message as not finished.
            const QStringView type = reader.attributes().value(QLatin1String("type"));
            messages.back().finished = type.isEmpty();
            messages.back().translation = TextOf(reader);
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return messages;
}

using MessageKey = std::tuple<std::string, std::string, std::string>;

// The comment is part of the key, so the same source text with two different comments counts as
// two messages. Entries equal in all three parts fall together in the set.
std::set<MessageKey> KeysOf(const std::vector<Message>& messages) {
    std::set<MessageKey> keys;
    for (const Message& m : messages) {
        keys.insert({m.context.toStdString(), m.source.toStdString(), m.comment.toStdString()});
    }
    return keys;
}

// The build passes the paths in as one string joined by "|".
QStringList TsFiles() {
    QStringList files;
    for (const QString& name : QString::fromUtf8(WAVELON_TS_FILES).split(u'|')) {
        files << name;
    }
    return files;
}

// The character after a single "&", lower-cased; none when the text has none.
std::optional<QChar> MnemonicOf(const QString& text) {
    // A doubled "&" is a literal ampersand and is skipped as a pair. In "A && &B" the pair at 2
    // and 3 is passed over, and the "&" at 5 gives "b". The loop ends one short of the last
    // character, so a trailing "&" gives no mnemonic.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                return text[i + 1].toLower();
            }
            ++i;
        }
    }
    return std::nullopt;
}

TEST(TranslationFiles, EveryMessageIsTranslated) {
    for (const QString& path : TsFiles()) {
        SCOPED_TRACE(path.toStdString());
        const std::vector<Message> messages = ReadTs(path);
        // Without this, a file with no messages would pass, as the loop below would have nothing
        // to check.
        ASSERT_FALSE(messages.empty());
        for (const Message& m : messages) {
            EXPECT_TRUE(m.finished) << m.context.toStdString() << ": " << m.source.toStdString();
            EXPECT_FALSE(m.translation.isEmpty())
                << m.context.toStdString() << ": " << m.source.toStdString();
            // What stands for the varying parts must stay.
            for (const char* marker : {"%1", "%2"}) {
                // Compares only whether the marker occurs in both texts, not how often or in what
                // order, so a translation may move %2 before %1.
                EXPECT_EQ(m.source.contains(QLatin1String(marker)),
                          m.translation.contains(QLatin1String(marker)))
                    << m.context.toStdString() << ": " << m.source.toStdString();
            }
            EXPECT_EQ(m.source.count(u'\r'), m.translation.count(u'\r'))
                << m.context.toStdString() << ": " << m.source.toStdString();
        }
    }
}

// lupdate collects the sources' texts afresh; each file must hold exactly
// those, so a text added to the sources without its translation fails here.
TEST(TranslationFiles, HoldEveryTextOfTheSourcesAndNoOther) {
    test::TempFolder folder;
    const QString fresh = folder.file("fresh.ts");
    QStringList arguments =
        QString::fromUtf8(WAVELON_LUPDATE_OPTIONS).split(u'|', Qt::SkipEmptyParts);
    arguments << QStringLiteral("@" WAVELON_LUPDATE_SOURCES_LIST) << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    lupdate.start(QStringLiteral(WAVELON_LUPDATE), arguments);
    // Waits up to two minutes; a false result also covers a program that could not be started.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const std::set<MessageKey> sources = KeysOf(ReadTs(fresh));
    // A floor against an empty or nearly empty collection, which would make the comparisons below
    // say little about the sources.
    ASSERT_GT(sources.size(), 100u);

    for (const QString& path : TsFiles()) {
        SCOPED_TRACE(path.toStdString());
        const std::set<MessageKey> committed = KeysOf(ReadTs(path));
        // The two loops check both directions: the first finds texts missing from the file, the
        // second finds entries the sources no longer have.
        for (const MessageKey& key : sources) {
            EXPECT_TRUE(committed.count(key))
                << "not in the file: " << std::get<0>(key) << ": " << std::get<1>(key)
                << "\n(build the target update_translations and translate it)";
        }
        for (const MessageKey& key : committed) {
            EXPECT_TRUE(sources.count(key))
                << "no longer in the sources: " << std::get<0>(key) << ": " << std::get<1>(key);
        }
    }
}

// A context is one window, dialog or menu: its mnemonics must lead to one
// control each, and a text with a mnemonic keeps one.
TEST(TranslationFiles, MnemonicsOfAWindowDoNotCollide) {
    for (const QString& path : TsFiles()) {
        SCOPED_TRACE(path.toStdString());
        // Maps each context to its mnemonics and the translation that first took each one. It is
        // made anew for each file, so languages do not collide with one another.
        std::map<QString, std::map<QChar, QString>> taken;
        for (const Message& m : ReadTs(path)) {
            const std::optional<QChar> english = MnemonicOf(m.source);
            const std::optional<QChar> translated = MnemonicOf(m.translation);
            EXPECT_EQ(english.has_value(), translated.has_value())
                << m.context.toStdString() << ": " << m.translation.toStdString();
            if (!translated) {
                continue;
            }
            // emplace leaves an existing entry alone, so on a collision "at" points to the earlier
            // translation and the message can name both.
            const auto [at, fresh] = taken[m.context].emplace(*translated, m.translation);
            EXPECT_TRUE(fresh) << m.context.toStdString() << ": \"" << m.translation.toStdString()
                               << "\" and \"" << at->second.toStdString() << "\" share a mnemonic";
        }
    }
}

} // namespace
} // namespace wavelon
