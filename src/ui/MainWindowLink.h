#pragma once

namespace orvana {

// What the other windows use of the main window itself: the poll pauses. What their logic needs of the
// station (refresh, hold, number, folders, cloud, overwrite, mail hand-off) is the main window's logic,
// handed to it as its Station. Ending the program goes through the application lifetime (AppLifetime).
class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // The poll pauses Slower1 and Slower2 in ms; the editor reads its own files into them at its creation.
    virtual int Slower1() const = 0;
    virtual int Slower2() const = 0;
    virtual void setSlowers(int slower1, int slower2) = 0;
};

}  // namespace orvana
