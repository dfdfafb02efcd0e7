#pragma once

class Form1;
class QString;

namespace picture {

/// Tells the user that a folder could not be opened (`error` names it and the reason) and
/// puts the drive list back on the volume of the folder still shown, so the lists agree.
void reportUnreadableFolder(Form1 &form, const QString &error);

} // namespace picture
