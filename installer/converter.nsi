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

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
; The mutex the running program holds (vcl/backends/win32/RunningMark.h).
!define RUNNING_MARK "Local\${APP_ID}.running"
; Exit codes, besides NSIS's own (0 done, 1 cancelled by the user, 2 stopped by an error): the
; program was running and was not closed; nothing was changed.
!define EXIT_PROGRAM_RUNNING 3

Name "${TITLE}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${TITLE}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${TITLE} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM_NAME}.exe"

!insertmacro MUI_PAGE_WELCOME
; The licence on a page of its own; a silent install shows no page and so accepts it.
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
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
            "Программа «${TITLE}» сейчас запущена. Закройте её и нажмите «Повтор», чтобы продолжить ${WHAT}, или «Отмена», чтобы выйти, ничего не меняя." \
            /SD IDCANCEL IDRETRY check
        SetErrorLevel ${EXIT_PROGRAM_RUNNING}
        Quit
    closed:
FunctionEnd
!macroend
!insertmacro CLOSED_PROGRAM_CHECK "" "установку"
!insertmacro CLOSED_PROGRAM_CHECK "un." "удаление"

Function .onInit
    SetShellVarContext current
    Call WaitUntilTheProgramIsClosed
FunctionEnd

Function un.onInit
    SetShellVarContext current
    Call un.WaitUntilTheProgramIsClosed
FunctionEnd

Section
    ; The program may have been started while the pages were shown.
    Call WaitUntilTheProgramIsClosed
    SetOutPath "$INSTDIR"
    ; The x64 program where the processor runs it natively; the 32-bit one elsewhere: on 32-bit
    ; Windows, and on Windows on ARM, which runs 32-bit x86 programs (x64 ones only from Windows 11 on).
    ${If} ${IsNativeAMD64}
        File "/oname=${PROGRAM_NAME}.exe" "${PROGRAM}"
    ${Else}
        File "/oname=${PROGRAM_NAME}.exe" "${PROGRAM_X86}"
    ${EndIf}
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

; Only what the installer put there goes; a file of the user's keeps the folder.
Section "Uninstall"
    Call un.WaitUntilTheProgramIsClosed
    Delete "$SMPROGRAMS\${TITLE}.lnk"
    Delete "$INSTDIR\${PROGRAM_NAME}.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
