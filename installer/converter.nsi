; The Windows installer: for the current user only, no elevation, into the user's own programs
; folder, with a Start-menu shortcut and an entry in the user's list of installed programs.
; makensis gets the built programs as PROGRAM (x64) and PROGRAM_X86 (32-bit), the installer to make
; as OUTFILE, and in the file FACTS the program's VERSION, PRODUCT_VERSION, TITLE, PROGRAM_NAME,
; APP_ID, PUBLISHER, ICON, the licence's text LICENCE and its COPYRIGHT line.
Unicode true
!include "${FACTS}"
; A 32-bit installer, so that it starts on every Windows the program runs on.
Target x86-unicode
SetCompressor /SOLID lzma
; Installed files get the time they were installed, not the time they were built: the installer
; stays the same for the same sources.
SetDateSave off
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh
!include x64.nsh
!include Sections.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
; The mutex the running program holds (vcl/backends/win32/RunningMark.h).
!define RUNNING_MARK "Local\${APP_ID}.running"
; Exit codes, besides NSIS's own (0 done, 1 cancelled by the user, 2 stopped by an error): the
; program was running and was not closed; nothing was changed.
!define EXIT_PROGRAM_RUNNING 3
!define UNINSTALLER_KB 139

; The name as the installer's sentences put it: «Установка программы «Конвертер»», «мастер
; установки программы «Конвертер»». The texts that need it in another case are given below.
!define NAME_IN_TEXT "программы «${TITLE}»"
Name "${NAME_IN_TEXT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${TITLE}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${TITLE} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM_NAME}.exe"
!define MUI_FINISHPAGE_RUN_TEXT "&Запустить программу «${TITLE}»"

; The pages' own texts, where the stock ones would not decline the name, would not fit (the welcome
; and finish pages' titles have room for two lines) or would quote the buttons otherwise.
!define MUI_WELCOMEPAGE_TITLE "Мастер установки программы «${TITLE}»"
!define MUI_WELCOMEPAGE_TEXT "Мастер установит программу «${TITLE}» ${VERSION} для вас, в вашу папку программ; прав администратора не нужно.$\r$\n$\r$\nНажмите «Далее», чтобы продолжить."
!insertmacro MUI_PAGE_WELCOME
; The licence on a page of its own; a silent install shows no page and so accepts it.
!define MUI_LICENSEPAGE_TEXT_TOP "Текст прокручивается клавишами PageUp и PageDown."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Если вы принимаете условия соглашения, нажмите «Принимаю»: без этого программу не установить."
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!define MUI_DIRECTORYPAGE_TEXT_TOP "Программа «${TITLE}» будет установлена в эту папку. Чтобы выбрать другую, нажмите «Обзор». Нажмите «Установить», чтобы начать установку."
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "Программа «${TITLE}» установлена"
!define MUI_FINISHPAGE_TEXT "Нажмите «Готово», чтобы закрыть мастер установки."
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_HEADER_SUBTEXT "Удаление программы «${TITLE}» с компьютера."
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Программа «${TITLE}» будет удалена из этой папки. Нажмите «Удалить», чтобы начать удаление."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

VIProductVersion "${PRODUCT_VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "${TITLE}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка программы «${TITLE}»"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${PRODUCT_VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "${COPYRIGHT}"

; Before any file is touched: while the program runs, the user is asked to close it (Retry) or to
; stop (Cancel); a silent run stops at once. Either way nothing is changed.
!macro CLOSED_PROGRAM_CHECK PREFIX WHAT
Function ${PREFIX}WaitUntilTheProgramIsClosed
    check:
        System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MARK}") p .r0'
        IntPtrCmp $0 0 closed
        System::Call 'kernel32::CloseHandle(p r0)'
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
            "Программа «${TITLE}» сейчас запущена. Закройте её и нажмите «Повторить», чтобы продолжить ${WHAT}, или «Отмена», чтобы выйти, ничего не меняя." \
            /SD IDCANCEL IDRETRY check
        SetErrorLevel ${EXIT_PROGRAM_RUNNING}
        Quit
    closed:
FunctionEnd
!macroend
!insertmacro CLOSED_PROGRAM_CHECK "" "установку"
!insertmacro CLOSED_PROGRAM_CHECK "un." "удаление"


Function un.onInit
    SetShellVarContext current
    Call un.WaitUntilTheProgramIsClosed
FunctionEnd

; The x64 program where the processor runs it natively; the 32-bit one elsewhere: on 32-bit
; Windows, and on Windows on ARM, which runs 32-bit x86 programs (x64 ones only from Windows 11 on).
; One section for each, of which .onInit keeps one: the space the directory page asks for is then
; that of the one program installed, not of both.
Section "-x64" X64_PROGRAM
    ; The program may have been started while the pages were shown.
    Call WaitUntilTheProgramIsClosed
    SetOutPath "$INSTDIR"
    File "/oname=${PROGRAM_NAME}.exe" "${PROGRAM}"
SectionEnd

Section "-x86" X86_PROGRAM
    Call WaitUntilTheProgramIsClosed
    SetOutPath "$INSTDIR"
    File "/oname=${PROGRAM_NAME}.exe" "${PROGRAM_X86}"
SectionEnd

Section
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\${PROGRAM_NAME}.exe" "" "$INSTDIR\${PROGRAM_NAME}.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\${PROGRAM_NAME}.exe$\",0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Once the sections exist, as it names them.
Function .onInit
    SetShellVarContext current
    Call WaitUntilTheProgramIsClosed
    ${If} ${IsNativeAMD64}
        !insertmacro UnselectSection ${X86_PROGRAM}
    ${Else}
        !insertmacro UnselectSection ${X64_PROGRAM}
    ${EndIf}
    ; The uninstaller, which no File command counts, in KB: NSIS's own program with the icon,
    ; rounded up from what the installed one measures (141 417 bytes for 1.0.0.1).
    SectionGetSize ${X64_PROGRAM} $0
    IntOp $0 $0 + ${UNINSTALLER_KB}
    SectionSetSize ${X64_PROGRAM} $0
    SectionGetSize ${X86_PROGRAM} $0
    IntOp $0 $0 + ${UNINSTALLER_KB}
    SectionSetSize ${X86_PROGRAM} $0
FunctionEnd

; Only what the installer put there goes; a file of the user's keeps the folder.
Section "Uninstall"
    Call un.WaitUntilTheProgramIsClosed
    Delete "$SMPROGRAMS\${TITLE}.lnk"
    Delete "$INSTDIR\${PROGRAM_NAME}.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
