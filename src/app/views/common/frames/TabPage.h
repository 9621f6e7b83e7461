#pragma once

/// A page of a tabbed frame that wants to hear when it is shown. A frame calls it on the pages that derive
/// from it; other pages are only shown and hidden.
class TabPage {
public:
    /// True when the page is shown or its tab chosen again, false when another page takes its place.
    virtual void setViewFocus(bool focused) = 0;

protected:
    ~TabPage() = default;
};
