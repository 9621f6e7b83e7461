#pragma once

#include "engine/widgets/CheckBox.h"

/// Sets the click handler. A sound is given by its bare name: "104".
void addClickEventListenerEx(Node& widget, Callback<> callback, std::string_view soundName = {});
void button_setAutoScaleWhenClick(Button& button);

/// A button that is locked for `seconds` at once and after every click, and counts them down in its title.
/// With 0 it is a plain button.
void button_addListener_delayCanTouch(Button& button, const std::string& caption, Callback<> callback,
                                      int seconds = 0, std::string_view soundName = {});
/// A button that counts `seconds` down in its title, and then calls back as if it had been clicked.
void button_addListener_delayExec(Button& button, const std::string& caption, Callback<> callback,
                                  int seconds = 0, std::string_view soundName = {});

/// Lets the button of that name below `container`, if there is one, call back and then remove `root`.
void widget_setCloseBtn(Node& root, const Node& container, std::string_view buttonName,
                        Callback<> closing = {});

/// For a check box with the two captions "Text_Selected" and "Text_Unselected": also shows the fitting one.
void setSelectedEx(CheckBox& box, bool selected);
/// Sets whichever of those two captions the box has, or else its own title.
void setTitleText(CheckBox& box, std::string_view text);
