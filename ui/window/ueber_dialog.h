#pragma once

class QWidget;

// The box of "Hilfe" → "Über Strangwerk": version, licence, Qt version.
void UeberStrangwerkZeigen(QWidget* Eltern);
