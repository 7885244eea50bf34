#pragma once
#include "services/Qor/Utils/Singleton.h"

namespace Qor::Utils {

// A Singleton whose instance outlives scene loads: the copy a reloaded scene builds again removes
// itself, and the first one keeps its state for the whole application.
template <class T>
class SingletonPersistant : public Singleton<T> {
protected:
    void GameSetup() override {
        this->gameObject()->world().DontDestroyOnLoad(this->gameObject());
        Singleton<T>::GameSetup();
    }
};

}  // namespace Qor::Utils
