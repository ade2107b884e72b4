// SPDX-License-Identifier: GPL-3.0-or-later
#include "extras/compare_window.h"

#include "chart/chart_export.h"
#include "chart/chart_host.h"
#include "extras/export_chart.h"
#include "model/date_forms.h"
#include "platform/app_context.h"
#include "platform/dialog_builder.h"
#include "platform/translation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace wavelon {

// Both people's curves on the days the main window shows.
class ComparisonChart final : public QWidget {
public:
    // Keeps references, so the window, app and chart host must outlive this widget; the window
    // does, being its parent.
    ComparisonChart(CompareWindow& window, AppContext& app, ChartHost& chart)
        : QWidget(&window), window_(window), app_(app), chart_(chart) {
        setMinimumSize(320, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The picture is built afresh at each paint from the main window's state, so update() is
        // enough to show a change of people or settings.
        ChartPicture picture = CurrentChartPicture(app_, chart_, size());
        // The people the figures are about, on the days the chart window shows.
        picture.person = window_.first();
        picture.second = window_.second();
        PaintChartPicture(painter, picture, app_.sineTable);
    }

private:
    CompareWindow& window_;
    AppContext& app_;
    ChartHost& chart_;
};

// Gives a row for each counted cycle and then the mean, so the result is never empty and its last
// row is the mean; chooseSecond relies on this. Three cycles give four rows.
std::vector<ComparisonRow> ComparisonRows(const Compatibility& compatibility,
                                          const DisplayNames& names, TextLookup lookup) {
    std::vector<ComparisonRow> rows;
    // The clamp keeps an odd count from indexing outside the cycles: -1 gives no cycle rows, and a
    // count above CycleCount stops there.
    for (int k = 0; k < std::clamp(compatibility.numCycles, 0, CycleCount); ++k) {
        const CycleAgreement& agreement = compatibility.cycles[static_cast<size_t>(k)];
        rows.push_back({names.cycles[static_cast<size_t>(k)], SharePercent(agreement.share()),
                        "(" + AgreementDays(agreement, lookup) + ")"});
    }
    // The macro just marks the text for the translation tools; `lookup` does the translating at
    // run time. The mean has no count of days, so its last column is empty.
    rows.push_back({lookup("Compare", QT_TRANSLATE_NOOP("Compare", "Mean")),
                    SharePercent(compatibility.mean()), ""});
    return rows;
}

CompareWindow::CompareWindow(AppContext& app, ChartHost& chart)
    : ExtraWindow(app, &chart.ownerWidget(), CompareHelpContext), chartWindow_(chart) {
    setWindowTitle(QCoreApplication::translate("CompareWindow", "Wavelon: Compare"));
    heading_ = new QLabel(this);
    people_ = new QComboBox(this);
    auto* withLabel = new QLabel(QCoreApplication::translate("CompareWindow", "&With:"), this);
    withLabel->setBuddy(people_);
    // The accessible name is the label's text without its "&", which marks the shortcut key and
    // should not be read out.
    people_->setAccessibleName(WithoutMnemonic(withLabel->text()));
    auto* choice = new QHBoxLayout;
    choice->addWidget(heading_);
    choice->addSpacing(12);
    choice->addWidget(withLabel);
    choice->addWidget(people_, 1);

    auto* grid = new QGridLayout;
    // The labels are made once for the largest table; chooseSecond fills them and hides the lines
    // it does not need.
    for (size_t row = 0; row < figures_.size(); ++row) {
        for (size_t column = 0; column < 3; ++column) {
            auto* label = new QLabel(this);
            if (column == 1) {
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // The last line is bold because chooseSecond puts the mean there, however many cycles
            // are shown.
            if (row + 1 == figures_.size()) {
                QFont bold = label->font();
                bold.setBold(true);
                label->setFont(bold);
            }
            grid->addWidget(label, static_cast<int>(row), static_cast<int>(column));
            figures_[row][column] = label;
        }
    }
    // An empty fourth column takes the spare width, which keeps the three columns of figures
    // together.
    grid->setColumnStretch(3, 1);
    note_ = new QLabel(QCoreApplication::translate(
                           "CompareWindow", "The share of days on which both are positive or both "
                                            "negative; days on which either is critical are not "
                                            "counted."),
                       this);
    note_->setWordWrap(true);

    chart_ = new ComparisonChart(*this, app, chart);
    auto* buttons = new QDialogButtonBox(this);
    addHelpAndCloseButtons(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addLayout(grid);
    layout->addWidget(note_);
    layout->addWidget(chart_, 1);
    layout->addWidget(buttons);
    resize(640, 560);

    // activated reports the user's choice and not setCurrentIndex, so chooseSecond can set the box
    // without being called again. The item's data is an index into the people list, not the row in
    // the box.
    connect(people_, &QComboBox::activated, this,
            [this](int item) { chooseSecond(people_->itemData(item).toInt()); });
}

QWidget* CompareWindow::chart() const {
    return chart_;
}

void CompareWindow::showSelectedPerson() {
    offerPeople();
    // -1 stands for nobody to compare with, as when the selected person is alone in the list.
    chooseSecond(people_->count() > 0 ? people_->itemData(0).toInt() : -1);
}

void CompareWindow::followPeople() {
    if (app_.people.Count == 0) {
        close();
        return;
    }
    // second_ is a copy of the record, so it can be looked for after the list has changed and
    // indexes have shifted. If Cy was at 2 and Bob at 1 is removed, the search finds Cy at 1. When
    // no record matches, the first person offered is taken.
    const std::optional<PersonRecord> chosen = second_;
    offerPeople();
    // The second person stays chosen while the list still offers them.
    int index = people_->count() > 0 ? people_->itemData(0).toInt() : -1;
    for (int item = 0; chosen && item < people_->count(); ++item) {
        const int candidate = people_->itemData(item).toInt();
        if (app_.people.People[static_cast<size_t>(candidate)] == *chosen) {
            index = candidate;
            break;
        }
    }
    chooseSecond(index);
}

void CompareWindow::followSettings(uint16_t keys) {
    ExtraWindow::followSettings(keys);
    if ((keys & (SaveDaysInView | SaveColourDisplay | SaveShowIntuitional)) != 0) {
        chart_->update();
    }
}

void CompareWindow::offerPeople() {
    const PersonRecord* person = app_.people.selectedPerson();
    // Without a selected person an empty record stands in, so the heading and the figures still
    // have something to read.
    first_ = person ? *person : PersonRecord{};
    heading_->setText(QCoreApplication::translate("CompareWindow", "Compare %1")
                          .arg(QString::fromStdString(first_.Name)));
    people_->clear();
    for (int16_t i = 0; i < app_.people.Count; ++i) {
        // The selected person is left out, so rows and list indexes part ways and the index goes
        // along as item data. With three people and Selected at 1, rows 0 and 1 carry 0 and 2.
        if (i == app_.people.Selected) {
            continue;
        }
        const PersonRecord& other = app_.people.People[static_cast<size_t>(i)];
        people_->addItem(QStringLiteral("%1 (%2)").arg(
                             QString::fromStdString(other.Name),
                             QString::fromStdString(ShortDate(other.BirthDay, app_.names))),
                         int{i});
    }
    people_->setEnabled(people_->count() > 0);
}

// Sets second_ and then brings the title, note, figures and chart into line with it. offerPeople
// must have run first, as first_ and the items of the box come from there.
void CompareWindow::chooseSecond(int index) {
    second_.reset();
    // An index out of range, or that of the selected person, leaves second_ empty, and the window
    // then invites the user to add someone.
    if (index >= 0 && index < app_.people.Count && index != app_.people.Selected) {
        second_ = app_.people.People[static_cast<size_t>(index)];
        people_->setCurrentIndex(people_->findData(index));
    }
    std::vector<ComparisonRow> rows;
    if (second_) {
        rows = ComparisonRows(
            CompatibilityOf({first_.BirthDay, second_->BirthDay}, app_.settings.NumCycles),
            app_.names, TranslatedCoreText);
        setWindowTitle(
            QCoreApplication::translate("CompareWindow", "Wavelon: Compare %1 with %2")
                .arg(QString::fromStdString(first_.Name), QString::fromStdString(second_->Name)));
        note_->setText(QCoreApplication::translate(
            "CompareWindow", "The share of days on which both are positive or both "
                             "negative; days on which either is critical are not "
                             "counted."));
    } else {
        setWindowTitle(QCoreApplication::translate("CompareWindow", "Wavelon: Compare"));
        note_->setText(QCoreApplication::translate(
            "CompareWindow", "Add a second person in People to compare with."));
    }
    for (size_t row = 0; row < figures_.size(); ++row) {
        // The mean always stands on the last line.
        const bool mean = row + 1 == figures_.size();
        const ComparisonRow* shown = nullptr;
        if (!rows.empty()) {
            shown = mean ? &rows.back() : (row + 1 < rows.size() ? &rows[row] : nullptr);
        }
        // An unused line is emptied as well as hidden, because shownRows tells used lines by their
        // text.
        const std::array<std::string, 3> texts =
            shown ? std::array<std::string, 3>{shown->cycle, shown->share, shown->days}
                  : std::array<std::string, 3>{};
        for (size_t column = 0; column < 3; ++column) {
            figures_[row][column]->setText(QString::fromStdString(texts[column]));
            figures_[row][column]->setVisible(shown != nullptr);
        }
    }
    chart_->update();
}

// Reads the labels back instead of working the figures out again, so it gives what the window
// displays. A line whose first label is empty is skipped.
std::vector<ComparisonRow> CompareWindow::shownRows() const {
    std::vector<ComparisonRow> rows;
    for (const auto& labels : figures_) {
        if (labels[0]->text().isEmpty()) {
            continue;
        }
        rows.push_back({labels[0]->text().toStdString(), labels[1]->text().toStdString(),
                        labels[2]->text().toStdString()});
    }
    return rows;
}

} // namespace wavelon
