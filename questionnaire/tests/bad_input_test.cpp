#include "kviron_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Removes a file when the test is over, however it ends.
struct RemovedAfterwards {
    QString path;
    ~RemovedAfterwards() { QFile::remove(path); }
};

class BadInput : public KvironTest {
protected:
    // Reaches LIE and checks the failure path: the result message, then the error with
    // the box visible behind it, then the end, and nothing after it.
    void expectFailurePath()
    {
        bool boxShownBehindError = false;
        responder.onBox = [&](const forms::MsgBoxRequest& request) {
            if (request.prompt == "Ошибка! Отсутствует файл описания Вашего типа.")
                boxShownBehindError = Form2->Text1.Visible && !end.called();
        };
        openQuestionnaire();
        choose("1111");
        ASSERT_EQ(responder.boxes.size(), 2u);
        EXPECT_EQ(responder.boxes[0].prompt, "Ваш тип Логико Интуитивный Экстраверт.");
        EXPECT_EQ(responder.boxes[1].prompt, "Ошибка! Отсутствует файл описания Вашего типа.");
        EXPECT_EQ(responder.boxes[1].title, "Квирон");
        EXPECT_EQ(responder.boxes[1].buttons, forms::MsgBoxButtons::OKOnly);
        EXPECT_EQ(responder.boxes[1].icon, forms::MsgBoxIcon::None);
        EXPECT_TRUE(boxShownBehindError);
        EXPECT_TRUE(end.called());
        EXPECT_EQ(Form2->Text1.Text.value(), "");

        // The program has ended: nothing that follows reaches a handler.
        choose("1");
        QCoreApplication::processEvents();
        EXPECT_EQ(responder.boxes.size(), 2u);
    }
};

TEST_F(BadInput, MissingFile)
{
    expectFailurePath();
}

// Turns a reader that blocks for ever on a FIFO into a failing test: if the test is not
// over in good time, the FIFO gets a writer, which lets the blocked open return.
class FifoWatchdog {
public:
    explicit FifoWatchdog(std::string path) : m_path(std::move(path)), m_thread([this] { watch(); }) {}
    ~FifoWatchdog() { stop(); }

    // Ends the watch; true when it had to let the reader go. The thread is joined first,
    // so what it wrote is read only after it has ended.
    bool stop()
    {
        if (m_thread.joinable()) {
            {
                std::lock_guard lock(m_mutex);
                m_over = true;
            }
            m_wake.notify_one();
            m_thread.join();
        }
        return m_fired;
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(30), [this] { return m_over; }))
            return;
        m_fired = true;
        const int fd = ::open(m_path.c_str(), O_WRONLY);
        if (fd >= 0)
            ::close(fd);
    }

    std::string m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_over = false;
    bool m_fired = false;
    std::thread m_thread;
};

TEST_F(BadInput, FifoNamedLikeTheFileIsRefusedWithoutWaiting)
{
    const std::string fifo = path("LIE.txt").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FifoWatchdog watchdog(fifo);
    expectFailurePath();
    EXPECT_FALSE(watchdog.stop()) << "opening the FIFO waited for a writer";
}

// Anything else that is not a regular file takes the failure path as well.
TEST_F(BadInput, NotARegularFile)
{
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
    } rows[] = {
        {"a directory", [](const std::string& name) { ASSERT_EQ(::mkdir(name.c_str(), 0700), 0); }},
        {"a link to a device that reads as empty",
         [](const std::string& name) { ASSERT_EQ(::symlink("/dev/null", name.c_str()), 0); }},
        {"a socket",
         [](const std::string& name) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             ASSERT_LT(name.size(), sizeof address.sun_path);
             name.copy(address.sun_path, name.size());
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_GE(fd, 0);
             EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const forms::ObservedEnd freshRun;
        responder.boxes.clear();
        row.make("LIE.txt");
        expectFailurePath();
        ::unlink("LIE.txt");
        ::rmdir("LIE.txt");
        Form1.Unload();
        Form2.Unload();
    }
}

TEST_F(BadInput, LinkToADescriptionIsFollowed)
{
    writeFile("description.txt", "text\r\n");
    ASSERT_TRUE(QFile::link("description.txt", "LIE.txt"));
    openQuestionnaire();
    choose("1111");
    EXPECT_FALSE(end.called());
    EXPECT_EQ(Form2->Text1.Text.value(), "text");
}

TEST_F(BadInput, FileThatOpensButCannotBeRead)
{
    // Reading a process's own memory at offset 0 fails, whoever the user is: the page
    // there is never mapped.
    ASSERT_TRUE(QFile::link("/proc/self/mem", "LIE.txt"));
    expectFailurePath();
}

// Root reads a file whatever its permissions, by the capabilities that override them.
// While this lives the calling thread does without them, as an ordinary user does; they
// stay permitted, so that they come back afterwards. Capabilities belong to a thread, and
// the program reads its file on the thread that runs the test.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride() : m_held(effective(false)) {}
    ~WithoutPermissionOverride()
    {
        if (m_held)
            effective(true);
    }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

    // True when the thread now reads as an ordinary user would.
    bool inForce() const { return m_held || geteuid() != 0; }

private:
    // Sets the override capabilities in the effective set as asked; true when they were
    // permitted and the change took.
    static bool effective(bool on)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        if (::syscall(SYS_capget, &header, data) != 0)
            return false;
        bool permitted = false;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            __user_cap_data_struct& word = data[CAP_TO_INDEX(capability)];
            const __u32 mask = CAP_TO_MASK(capability);
            permitted = permitted || (word.permitted & mask) != 0;
            word.effective = on ? word.effective | (word.permitted & mask) : word.effective & ~mask;
        }
        return permitted && ::syscall(SYS_capset, &header, data) == 0;
    }

    bool m_held;
};

TEST_F(BadInput, FileWithoutReadPermission)
{
    const WithoutPermissionOverride asAnOrdinaryUser;
    ASSERT_TRUE(asAnOrdinaryUser.inForce()) << "the capabilities that override file permissions could not be set aside";
    writeFile("LIE.txt", "text");
    ASSERT_TRUE(QFile::setPermissions(path("LIE.txt"), QFileDevice::Permissions()));
    expectFailurePath();
}

TEST_F(BadInput, FileBesideTheProgramButNotInTheCurrentDirectory)
{
    const RemovedAfterwards beside{QCoreApplication::applicationDirPath() + "/LIE.txt"};
    QFile file(beside.path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text\r\n");
    file.close();
    ASSERT_NE(QDir::currentPath(), QCoreApplication::applicationDirPath());
    expectFailurePath();
}

} // namespace
