// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "extras/extra_window.h"
#include "model/compatibility.h"
#include "model/display_names.h"
#include "model/people.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;

namespace wavelon {

class ChartHost;

inline constexpr uint32_t CompareHelpContext = 900;

// One line of the figures: the cycle, its share, what it was counted from.
struct ComparisonRow {
    std::string cycle;
    std::string share;
    std::string days;
    friend bool operator==(const ComparisonRow&, const ComparisonRow&) = default;
};

// A row for each cycle the mean takes, then the mean.
std::vector<ComparisonRow> ComparisonRows(const Compatibility& compatibility,
                                          const DisplayNames& names = EnglishNames(),
                                          TextLookup lookup = EnglishText);

class ComparisonChart;

// "Compare with...": the selected person beside a second one from the list,
// their agreement cycle by cycle, and both on the current view's chart.
class CompareWindow final : public ExtraWindow {
public:
    CompareWindow(AppContext& app, ChartHost& chart);

    // Offers everyone but the selected person, the first of them chosen.
    void showSelectedPerson();
    // `index` into the people list; the selected person is refused.
    void chooseSecond(int index);

    const PersonRecord& first() const { return first_; }
    const std::optional<PersonRecord>& second() const { return second_; }
    QComboBox* peopleBox() const { return people_; }
    // The texts of the figures, row by row, as shown.
    std::vector<ComparisonRow> shownRows() const;
    QWidget* chart() const;

protected:
    // Follows the selected person and keeps the second one while the list
    // holds them; closes when no one is left.
    void followPeople() override;
    // Redraws both curves after the View dialog changed how the chart is
    // shown.
    void followSettings(uint16_t keys) override;

private:
    // The selected person, and everyone else in the list to choose from.
    void offerPeople();

    ChartHost& chartWindow_;
    PersonRecord first_;
    std::optional<PersonRecord> second_;
    QLabel* heading_ = nullptr;
    QComboBox* people_ = nullptr;
    std::array<std::array<QLabel*, 3>, 5> figures_{};
    QLabel* note_ = nullptr;
    ComparisonChart* chart_ = nullptr;
};

} // namespace wavelon
