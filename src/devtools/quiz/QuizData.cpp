/*
 * Fills a quiz from its two worksheets, settings first, and throws when a worksheet or a settings
 * row is missing. Fields are written as they are read, so a missing "Questions" tab is noticed
 * only after the new settings are in place.
 */
#include "devtools/quiz/QuizData.h"

#include <stdexcept>

namespace velmora {

using namespace Tessfin::Sheets;

void QuizData::Parse(const SheetsByTitle& sheets) {
    const auto sheet = [&sheets](const std::string& title) -> const Sheet& {
        if (!sheets.contains(title)) throw std::runtime_error("There is no worksheet \"" + title + '"');
        return sheets.at(title);
    };
    ParseSettings(sheet("Settings"));
    ParseQuestions(sheet("Questions"));
}

void QuizData::ParseSettings(const Sheet& sheet) {
    const auto setting = [&sheet](const std::string& name) {
        const auto row = sheet.RowWhere("Name", name);
        // Only a missing row throws; an unreadable "Value" reads as 0.
        if (!row) throw std::runtime_error("The settings have no row \"" + name + '"');
        return *row;
    };
    answerTimeout = setting("AnswerTimeout").ParseFloat("Value");
    winningStreak = setting("WinningStreak").ParseInt("Value");
}

void QuizData::ParseQuestions(const Sheet& sheet) {
    questions.clear();
    for (const Block& block : BlockExtensions::GetBlocks(sheet, "Question")) {
        Question& question = questions.emplace_back(Question{block.ParseString("Question")});
        // The block includes the row that holds the question, so that row supplies the first
        // answer too.
        for (const Row& row : block) question.answers.push_back({row.ParseString("Answer"), row.ParseBool("Correct")});
    }
}

}  // namespace velmora
