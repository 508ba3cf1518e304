/*
 * Gives multi-choice shops their tabs: Start listens to the toggles and sends each one switched on
 * through OnButtonPressed, which tells the derived shop which view to show.
 */
#pragma once

#include "foundation/popups/PopupUI.h"
#include "foundation/screens/StackedUI.h"
#include "platform/engine/controls/Toggle.h"

namespace orvane {

#ifdef Q_MOC_RUN
// Moc reads ScreenBase as the base class while the compiler gets the template, as a class template
// cannot carry Q_OBJECT itself.
#define MULTI_CHOICE_SHOP(Screen) orvane::ScreenBase
#else
#define MULTI_CHOICE_SHOP(Screen) ::orvane::MultiChoiceShop<Screen>
#endif

/// A shop in which several entries are selected, with a view of all and a view of the selection.
template <class T>
class MultiChoiceShop : public StackedUI<T> {
public:
    void OnButtonPressed(const QString& name) override {
        if (name == "All" || name == "Selected") ShowView(name == "All");
        StackedUI<T>::OnButtonPressed(name);
    }

protected:
    void Start() override {
        StackedUI<T>::Start();
        for (Toggle* tab : FindInChildren<Toggle>(this)) {
            tab->OnValueChanged.Subscribe(this, [this, tab](bool isOn) {
                // Changing tabs also reports the toggle that goes off; acting on it would show the
                // view being left.
                if (isOn) OnButtonPressed(tab->objectName());
            });
        }
    }

    virtual void ShowView(bool isAll) = 0;

    static void ShowMaxSelected(const QString& plural) {
        if (PopupUI* shown = PopupUI::ShowUI(PopupType::PopupWithOneButton))
            shown->SetData("MAX SELECTED", "You have already selected max allowed " + plural +
                                               ". Please unselect other one to select this one.");
    }
};

}  // namespace orvane
