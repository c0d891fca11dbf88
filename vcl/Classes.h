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

class TPropertyValue;

// A named object that may own others: an owner deletes what it owns when it goes, newest first.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const UnicodeString& Name() const { return name_; }
    void SetName(const UnicodeString& name) { name_ = name; }
    const std::vector<TComponent*>& Components() const { return components_; }

    // Sets one property read from a window description; false when the class has no such property.
    // A value of the wrong kind raises EReadError.
    virtual bool SetProperty(const std::string& name, const TPropertyValue& value);
    // Called once every property of the description has been set.
    virtual void Loaded() {}

protected:
    void DestroyComponents();

private:
    TComponent* owner_;
    UnicodeString name_;
    std::vector<TComponent*> components_;
};
