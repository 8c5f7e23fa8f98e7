#pragma once

#include <string>
#include <vector>

#include "devtools/sheets/Worksheet.h"

namespace velmora {

struct Answer {
    std::string name;
    bool correct = false;
};

struct Question {
    std::string name;
    std::vector<Answer> answers;
};

// The sheet reader's worked example: a quiz read from the worksheets "Settings" and "Questions".
class QuizData : public Tessfin::Sheets::Worksheet {
public:
    float answerTimeout = 0;  // seconds a question
    int winningStreak = 0;    // right answers in a row that win
    std::vector<Question> questions;

    using Worksheet::Parse;
    void Parse(const Tessfin::Sheets::SheetsByTitle& sheets) override;

private:
    void ParseSettings(const Tessfin::Sheets::Sheet& sheet);
    void ParseQuestions(const Tessfin::Sheets::Sheet& sheet);
};

}  // namespace velmora
