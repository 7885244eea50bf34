/*
 * Holds a coin balance that callers read with Money and replace whole through SetMoney.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

// The free-ride coin counter.
class MoneyIndicator : public platform::Component {
public:
    platform::Ref<platform::Text> label;
    int money = 0;

    int Money() const { return money; }
    void SetMoney(int value);
};
