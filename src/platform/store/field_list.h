// How a plain record lists its fields once, in declaration order, so that
// every reader and writer of records (the JSON layer first of all) walks the
// same list. Inside the record:
//
//     struct PotteryPartInfo : Info {
//         int id = 0;
//         CLAY_FIELDS_EXTENDING(Info, id)
//     };
//
// CLAY_FIELDS(a, b, c) defines
//     template <class Self, class Visitor> static void visitFields(Self& self, Visitor&& visit)
// which calls visit("a", self.a), visit("b", self.b), ... in that order, for a
// const or a mutable record alike. CLAY_FIELDS_EXTENDING(Base, ...) visits the
// base's fields first. A record whose stored names differ from its member
// names writes visitFields by hand with the same shape.
#pragma once

#define CLAY_FIELDS_PARENS ()
#define CLAY_FIELDS_EXPAND(...) \
    CLAY_FIELDS_EXPAND4(CLAY_FIELDS_EXPAND4(CLAY_FIELDS_EXPAND4(CLAY_FIELDS_EXPAND4(__VA_ARGS__))))
#define CLAY_FIELDS_EXPAND4(...) \
    CLAY_FIELDS_EXPAND3(CLAY_FIELDS_EXPAND3(CLAY_FIELDS_EXPAND3(CLAY_FIELDS_EXPAND3(__VA_ARGS__))))
#define CLAY_FIELDS_EXPAND3(...) \
    CLAY_FIELDS_EXPAND2(CLAY_FIELDS_EXPAND2(CLAY_FIELDS_EXPAND2(CLAY_FIELDS_EXPAND2(__VA_ARGS__))))
#define CLAY_FIELDS_EXPAND2(...) \
    CLAY_FIELDS_EXPAND1(CLAY_FIELDS_EXPAND1(CLAY_FIELDS_EXPAND1(CLAY_FIELDS_EXPAND1(__VA_ARGS__))))
#define CLAY_FIELDS_EXPAND1(...) __VA_ARGS__
#define CLAY_FIELDS_FOR_EACH(macro, ...) \
    __VA_OPT__(CLAY_FIELDS_EXPAND(CLAY_FIELDS_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define CLAY_FIELDS_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(CLAY_FIELDS_FOR_EACH_AGAIN CLAY_FIELDS_PARENS(macro, __VA_ARGS__))
#define CLAY_FIELDS_FOR_EACH_AGAIN() CLAY_FIELDS_FOR_EACH_STEP
#define CLAY_FIELDS_VISIT_ONE(member) visit(#member, self.member);

#define CLAY_FIELDS(...)                                         \
    template <class Self, class Visitor>                         \
    static void visitFields(Self& self, Visitor&& visit) {       \
        (void)self;                                              \
        (void)visit;                                             \
        CLAY_FIELDS_FOR_EACH(CLAY_FIELDS_VISIT_ONE, __VA_ARGS__) \
    }

#define CLAY_FIELDS_EXTENDING(Base, ...)                         \
    template <class Self, class Visitor>                         \
    static void visitFields(Self& self, Visitor&& visit) {       \
        Base::visitFields(self, visit);                          \
        (void)self;                                              \
        CLAY_FIELDS_FOR_EACH(CLAY_FIELDS_VISIT_ONE, __VA_ARGS__) \
    }
