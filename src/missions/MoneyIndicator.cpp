/*
 * Keeps the stored coin number and its on-screen text equal.
 */
#include "missions/MoneyIndicator.h"

#include <string>

void MoneyIndicator::SetMoney(int value) {
    money = value;
    label->text = std::to_string(value);
}
