#pragma once

namespace store {
struct Test_Record;
}

namespace common {

// What every page of a large window does, so that the window can take each of them through
// an operation alike: what a page shows and keeps after a test is opened, started, saved as
// new or closed, or the patient changes, depends on that operation alone.
class Page {
public:
    virtual ~Page() = default;

    // Empties every control the page shows and every member it keeps.
    virtual void reset() = 0;
    // Shows the given test; a page that shows nothing of a test keeps its reset state.
    virtual void showTest(const store::Test_Record& test) { static_cast<void>(test); }
    // Writes the page's fields into the record; a page without fields writes nothing.
    virtual void collectFields(store::Test_Record& test) const { static_cast<void>(test); }

protected:
    Page() = default;
    Page(const Page&) = default;
    Page& operator=(const Page&) = default;
};

}  // namespace common
