#pragma once

#include "vcl/Forms.h"
#include "vcl/Published.h"
#include "vcl/StdCtrls.h"

// The converter's window. Its controls and their settings come from the window description
// TFORM1 (Unit1.window); its handlers turn a price in dollars into roubles.
class TForm1 : public TForm {
public: // published
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, char16_t& Key);
    void Edit2KeyPress(TObject* Sender, char16_t& Key);

public:
    explicit TForm1(TComponent* Owner);
    TForm1(TComponent* Owner, int Dummy);

    static const TPublished& Published();
};

extern TForm1* Form1;
