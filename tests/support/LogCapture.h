/*
 * Swaps spdlog's default logger for one that writes to a string stream, and puts the previous one
 * back on destruction. Tests log as usual while the object lives and read the text through
 * lines().
 */
#pragma once

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

/** Routes the default logger into memory for one test, with the program's own line format. */
class LogCapture {
public:
    LogCapture()
        : m_previous(spdlog::default_logger())
    {
        /* The sink only refers to m_stream and takes no lock, so logging must stay on one thread. */
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_st>(m_stream);
        auto logger = std::make_shared<spdlog::logger>("", sink);
        logger->set_level(m_previous->level());
        logger->set_pattern("[%L] %v");
        spdlog::set_default_logger(logger);
    }

    ~LogCapture() { spdlog::set_default_logger(m_previous); }

    std::vector<std::string> lines() const
    {
        std::vector<std::string> result;
        std::istringstream text(m_stream.str());
        for (std::string line; std::getline(text, line);)
            result.push_back(line);
        return result;
    }

private:
    std::shared_ptr<spdlog::logger> m_previous;
    std::ostringstream m_stream;
};
