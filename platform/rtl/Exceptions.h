#pragma once
// The class library's exception hierarchy. Every failure of the platform is one
// of these, carrying a message written the way the class library writes it.

#include <exception>
#include <string>

namespace vcl {

class Exception : public std::exception {
public:
    explicit Exception(std::string Message) : FMessage(std::move(Message)) {}

    const std::string& Message() const noexcept { return FMessage; }
    void SetMessage(std::string Value) { FMessage = std::move(Value); }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

// Declares class Name deriving from Base with the inherited constructor.
#define FD_DECLARE_EXCEPTION(Name, Base)                                                           \
    class Name : public Base {                                                                     \
    public:                                                                                        \
        using Base::Base;                                                                          \
    }

FD_DECLARE_EXCEPTION(EConvertError, Exception);
FD_DECLARE_EXCEPTION(EListError, Exception);
FD_DECLARE_EXCEPTION(EStringListError, Exception);
FD_DECLARE_EXCEPTION(EComponentError, Exception);
FD_DECLARE_EXCEPTION(EInvalidCast, Exception);
FD_DECLARE_EXCEPTION(EParserError, Exception);
FD_DECLARE_EXCEPTION(EInvalidOperation, Exception);
FD_DECLARE_EXCEPTION(EOutOfResources, Exception);

FD_DECLARE_EXCEPTION(EStreamError, Exception);
FD_DECLARE_EXCEPTION(EFCreateError, EStreamError);
FD_DECLARE_EXCEPTION(EFOpenError, EStreamError);
FD_DECLARE_EXCEPTION(EFilerError, EStreamError);
FD_DECLARE_EXCEPTION(EReadError, EFilerError);
FD_DECLARE_EXCEPTION(EWriteError, EFilerError);
FD_DECLARE_EXCEPTION(EClassNotFound, EFilerError);

} // namespace vcl
