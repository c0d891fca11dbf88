#include "CommandLine.h"

#include "ProgramFacts.h"

#include <cstdio>
#include <string>

namespace {

std::string usage() {
    const std::string name = ProgramName;
    return "Использование: " + name + " [--help | --version]\n" +
           "Открывает окно, в котором цена в долларах пересчитывается в рубли по курсу.\n"
           "\n"
           "  --help     показать эту справку и выйти\n"
           "  --version  показать версию программы и выйти\n"
           "\n"
           "Прочие аргументы не учитываются.\n"
           "\n"
           "Код выхода: 0, когда программа завершена, как её просили (окно закрыто или получен\n"
           "сигнал SIGTERM); 1, когда она не смогла работать (нет дисплея или он отказал, окно не\n"
           "открылось, связь с дисплеем потеряна, ошибка прервала запуск или работу).\n";
}

bool printed(const std::string& text) {
    return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
}

} // namespace

std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--help") {
            return printed(usage()) ? 0 : 1;
        }
        if (argument == "--version") {
            return printed(std::string(ProgramTitle) + " " + ProgramVersion + "\n") ? 0 : 1;
        }
    }
    return std::nullopt;
}
