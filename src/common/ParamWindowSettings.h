#pragma once

#include <QStringList>

namespace common {

// What the parameter loader shows in the measurement parameter window, so that it reaches the
// window without including it. The parameter window implements it.
class ParamWindowSettings {
public:
    // The pick-list editor lists the rows, unless it lists exactly them already.
    virtual void showPickListRows(const QStringList& rows) = 0;
    // The option button of the pick list the editor shows.
    virtual void showPickListChoice(int list) = 0;

protected:
    ~ParamWindowSettings() = default;
};

// The parameter window, made and loaded on the first touch (settings/Form10_settings.cpp).
ParamWindowSettings& paramWindow();

}  // namespace common
