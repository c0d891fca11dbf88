#pragma once

#include "rtl/UnicodeString.h"

#include <vector>

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

struct PropertyTable;

// A named object that may own others: an owner deletes what it owns when it goes, newest first.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const UnicodeString& Name() const { return name_; }
    void SetName(const UnicodeString& name) { name_ = name; }
    const std::vector<TComponent*>& Components() const { return components_; }

    // What a window description may set on the class, declared beside it (PropertyTable.h); each
    // class that declares properties of its own has both of these.
    static const PropertyTable Properties;
    virtual const PropertyTable& ClassProperties() const { return Properties; }
    // Whether a window description is being read into it: from before its first property is set
    // until Loaded. What follows from several properties at once waits for Loaded.
    bool Loading() const { return loading_; }
    void BeginLoading() { loading_ = true; }
    // Called once every property of the description has been set; an override calls its base
    // first.
    virtual void Loaded() { loading_ = false; }

protected:
    void DestroyComponents();

private:
    TComponent* owner_;
    UnicodeString name_;
    std::vector<TComponent*> components_;
    bool loading_ = false;
};
