#pragma once
// The one question a macro step or name dialog asks. The numbers are the ones the macro pages and
// the keyboard macro manager pass; 4 is asked by no caller and, like any unknown mode, asks a name.
enum class MacroEditMode : int {
    NewName = 0,
    Rename = 1,
    Confirm = 2,
    Key = 3,
    MoveXY = 5,
    Delay = 6,
    MoveX = 7,
    MoveY = 8,
    MouseButton = 9,
};
