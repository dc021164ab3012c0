#include "engine/GuessLog.h"

void GuessLog::start() {
    entries_.clear();
    status_ = Status::Playing;
}

void GuessLog::add(Entry entry) {
    entries_.push_back(std::move(entry));
}

void GuessLog::win() {
    status_ = Status::Won;
}

void GuessLog::end() {
    entries_.clear();
    status_ = Status::NoGame;
}
