#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace wavelon {

// The window that shows the help file: the text with Back, Forward and
// Contents. The help file is HTML whose sections are anchors.
class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the section `anchor` of `helpFile`, or a message naming the file
    // when it cannot be read.
    void showSection(const QString& helpFile, const QString& anchor);

    // Keeps the window usable while `modal` blocks the rest of the program,
    // and keeps it open after `modal` has gone. None: stand on its own.
    void stayUsableAbove(QWidget* modal);

    QTextBrowser* browser() const { return browser_; }

    static QString contentsAnchor() { return QStringLiteral("context-10"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showUnreadable(const QString& helpFile, const QString& reason);

    QTextBrowser* browser_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* forwardButton_ = nullptr;
    QPushButton* contentsButton_ = nullptr;
    QString helpFile_;
};

} // namespace wavelon
