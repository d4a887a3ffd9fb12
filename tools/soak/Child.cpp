/*
 * Forks a process for one function and follows it to its end. HasEnded and Kill both reap the
 * child and store its status in m_Status, from which Failure makes its text.
 */
#include "soak/Child.h"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>

namespace marlune::soak {

Child::Child(const std::function<void()>& work) {
    // Text still in the buffer would be copied by the fork and printed twice.
    std::cout.flush();
    m_Id = ::fork();
    if (m_Id < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot fork");
    }
    if (m_Id > 0) {
        return;
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        work();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        std::exit(EXIT_FAILURE);
    }
    // Without this exit the child would return from the constructor and run on in the parent's
    // code.
    std::exit(EXIT_SUCCESS);
}

bool Child::HasEnded() {
    // A child can be reaped only once, so a stored status is never asked for again.
    if (int status = 0; !m_Status && ::waitpid(m_Id, &status, WNOHANG) == m_Id) {
        m_Status = status;
    }
    return m_Status.has_value();
}

std::string Child::Failure() const {
    // Throws when HasEnded has not yet answered true.
    const int status = m_Status.value();
    if (WIFSIGNALED(status)) {
        return fmt::format("it died of the signal \"{}\"", ::strsignal(WTERMSIG(status)));
    }
    return WEXITSTATUS(status) == 0 ? "" : fmt::format("it ended with the status {}", WEXITSTATUS(status));
}

long Child::ResidentMegabytes() const {
    long pages = 0;
    long residentPages = 0;
    // For a child already reaped the file is gone, and the answer is 0.
    std::ifstream(fmt::format("/proc/{}/statm", m_Id)) >> pages >> residentPages;
    return residentPages * ::sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

void Child::Kill() {
    if (!HasEnded()) {
        ::kill(m_Id, SIGKILL);
        ::waitpid(m_Id, &m_Status.emplace(), 0);
    }
}

}  // namespace marlune::soak
