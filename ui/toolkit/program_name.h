#pragma once

// The name the program shows: title of the error box, application name.
inline constexpr char ApplicationName[] = "Strangwerk";
// The name of the desktop entry and of the icon files, without extension.
inline constexpr char DesktopFileName[] = "org.strangwerk.Strangwerk";
