#pragma once

class CObject;

// The run-time record of a class: its name, the size of its objects, its schema number,
// how to create one, and its base class. A class spells out its own record as a static
// member named class<ClassName> and answers it from GetRuntimeClass:
//
//   class CMyTarget : public CCmdTarget {
//   public:
//       static const CRuntimeClass classCMyTarget;
//       static CObject* CreateObject() { return new CMyTarget; }
//       static const CRuntimeClass* _GetBaseClass() { return &CCmdTarget::classCCmdTarget; }
//       const CRuntimeClass* GetRuntimeClass() const override { return &classCMyTarget; }
//   };
//   const CRuntimeClass CMyTarget::classCMyTarget = {
//       "CMyTarget", sizeof(CMyTarget), 0xFFFF, &CMyTarget::CreateObject,
//       &CCmdTarget::classCCmdTarget};
struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    unsigned m_wSchema;  // 0xFFFF: creatable but not serialisable
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of this class owned by the caller, or null when the class is not
    // dynamically creatable.
    CObject* CreateObject() const;
    // True when this class is `base` or derives from it, directly or not.
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

// The root of the framework's classes.
class CObject {
  public:
    static const CRuntimeClass classCObject;

    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    // True when the object's class is `cls` or derives from it.
    bool IsKindOf(const CRuntimeClass* cls) const;

  protected:
    CObject() = default;
};
